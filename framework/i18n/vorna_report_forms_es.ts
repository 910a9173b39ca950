<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>vorna::framework::TF_Relatorio_Default5</name>
    <message><source>Visualização</source><translation>Visualización</translation></message>
    <message><source>Título do Relatório</source><translation>Título del Informe</translation></message>
    <message><source> VORNA - Sistemas Corporativos</source><translation> VORNA - Sistemas Corporativos</translation></message>
    <message><source>Emissão:</source><translation>Emisión:</translation></message>
    <message><source>Página:</source><translation>Página:</translation></message>
</context>
<context>
    <name>vorna::framework::TF_Preview</name>
    <message><source>Visualização</source><translation>Visualización</translation></message>
    <message><source>&amp;Sair</source><translation>&amp;Salir</translation></message>
    <message><source>Fechar a janela</source><translation>Cerrar la ventana</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Imprime</translation></message>
    <message><source>Imprimir o relatório</source><translation>Imprimir el informe</translation></message>
    <message><source>Salvar &amp;PDF</source><translation>Guardar &amp;PDF</translation></message>
    <message><source>Salvar o relatório em um arquivo PDF</source><translation>Guardar el informe en un archivo PDF</translation></message>
    <message><source>Salvar &amp;CSV</source><translation>Guardar &amp;CSV</translation></message>
    <message><source>Salvar as linhas do relatório em um arquivo CSV, para uma planilha</source><translation>Guardar las líneas del informe en un archivo CSV, para una hoja de cálculo</translation></message>
    <message><source>Paginação</source><translation>Paginación</translation></message>
    <message><source>Zoom</source><translation>Zoom</translation></message>
    <message><source>Primeira página</source><translation>Primera página</translation></message>
    <message><source>Página anterior</source><translation>Página anterior</translation></message>
    <message><source>Próxima página</source><translation>Página siguiente</translation></message>
    <message><source>Última página</source><translation>Última página</translation></message>
    <message><source>Ir para a página ...</source><translation>Ir a la página ...</translation></message>
    <message><source>Largura da Página</source><translation>Ancho de la Página</translation></message>
    <message><source>Página Inteira</source><translation>Página Entera</translation></message>
    <message><source>Tamanho Normal</source><translation>Tamaño Normal</translation></message>
    <message><source>Imprime</source><translation>Imprime</translation></message>
    <message><source>Salvar PDF</source><translation>Guardar PDF</translation></message>
    <message><source>Salvar CSV</source><translation>Guardar CSV</translation></message>
    <message><source>Preparando o relatório: página %1...</source><translation>Preparando el informe: página %1...</translation></message>
    <message><source>Ir para página ...</source><translation>Ir a página ...</translation></message>
    <message><source>Sair</source><translation>Salir</translation></message>
</context>
</TS>
