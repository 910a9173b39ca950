<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>vorna::report::Output</name>
    <message><source>O arquivo &quot;%1&quot; já existe. Deseja substituí-lo?</source><translation>El archivo &quot;%1&quot; ya existe. ¿Desea reemplazarlo?</translation></message>
    <message><source>Salvar como PDF</source><translation>Guardar como PDF</translation></message>
    <message><source>Arquivos PDF (*.pdf)</source><translation>Archivos PDF (*.pdf)</translation></message>
    <message><source>Salvar como CSV</source><translation>Guardar como CSV</translation></message>
    <message><source>Arquivos CSV (*.csv)</source><translation>Archivos CSV (*.csv)</translation></message>
    <message><source>Gravando a página %1 de %2...</source><translation>Grabando la página %1 de %2...</translation></message>
    <message><source>Gravando a linha %1 de %2...</source><translation>Grabando la línea %1 de %2...</translation></message>
    <message><source>Não foi possível iniciar a impressão.</source><translation>No fue posible iniciar la impresión.</translation></message>
    <message><source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source><translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation></message>
</context>
<context>
    <name>vorna::report::PageViewer</name>
    <message><source>Página %1 de %2</source><translation>Página %1 de %2</translation></message>
</context>
</TS>
