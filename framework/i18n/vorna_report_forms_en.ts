<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>vorna::framework::TF_Relatorio_Default5</name>
    <message><source>Visualização</source><translation>Preview</translation></message>
    <message><source>Título do Relatório</source><translation>Report Title</translation></message>
    <message><source> VORNA - Sistemas Corporativos</source><translation> VORNA - Sistemas Corporativos</translation></message>
    <message><source>Emissão:</source><translation>Issued:</translation></message>
    <message><source>Página:</source><translation>Page:</translation></message>
</context>
<context>
    <name>vorna::framework::TF_Preview</name>
    <message><source>Visualização</source><translation>Preview</translation></message>
    <message><source>&amp;Sair</source><translation>E&amp;xit</translation></message>
    <message><source>Fechar a janela</source><translation>Close the window</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Print</translation></message>
    <message><source>Imprimir o relatório</source><translation>Print the report</translation></message>
    <message><source>Salvar &amp;PDF</source><translation>Save &amp;PDF</translation></message>
    <message><source>Salvar o relatório em um arquivo PDF</source><translation>Save the report to a PDF file</translation></message>
    <message><source>Salvar &amp;CSV</source><translation>Save &amp;CSV</translation></message>
    <message><source>Salvar as linhas do relatório em um arquivo CSV, para uma planilha</source><translation>Save the report's lines to a CSV file, for a spreadsheet</translation></message>
    <message><source>Paginação</source><translation>Pages</translation></message>
    <message><source>Zoom</source><translation>Zoom</translation></message>
    <message><source>Primeira página</source><translation>First page</translation></message>
    <message><source>Página anterior</source><translation>Previous page</translation></message>
    <message><source>Próxima página</source><translation>Next page</translation></message>
    <message><source>Última página</source><translation>Last page</translation></message>
    <message><source>Ir para a página ...</source><translation>Go to page ...</translation></message>
    <message><source>Largura da Página</source><translation>Page Width</translation></message>
    <message><source>Página Inteira</source><translation>Whole Page</translation></message>
    <message><source>Tamanho Normal</source><translation>Normal Size</translation></message>
    <message><source>Imprime</source><translation>Print</translation></message>
    <message><source>Salvar PDF</source><translation>Save PDF</translation></message>
    <message><source>Salvar CSV</source><translation>Save CSV</translation></message>
    <message><source>Preparando o relatório: página %1...</source><translation>Preparing the report: page %1...</translation></message>
    <message><source>Ir para página ...</source><translation>Go to page ...</translation></message>
    <message><source>Sair</source><translation>Exit</translation></message>
</context>
</TS>
