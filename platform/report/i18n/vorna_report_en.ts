<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>vorna::report::Output</name>
    <message><source>O arquivo &quot;%1&quot; já existe. Deseja substituí-lo?</source><translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation></message>
    <message><source>Salvar como PDF</source><translation>Save as PDF</translation></message>
    <message><source>Arquivos PDF (*.pdf)</source><translation>PDF files (*.pdf)</translation></message>
    <message><source>Salvar como CSV</source><translation>Save as CSV</translation></message>
    <message><source>Arquivos CSV (*.csv)</source><translation>CSV files (*.csv)</translation></message>
    <message><source>Gravando a página %1 de %2...</source><translation>Writing page %1 of %2...</translation></message>
    <message><source>Gravando a linha %1 de %2...</source><translation>Writing line %1 of %2...</translation></message>
    <message><source>Não foi possível iniciar a impressão.</source><translation>Printing could not be started.</translation></message>
    <message><source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source><translation>The file &quot;%1&quot; could not be written: %2</translation></message>
</context>
<context>
    <name>vorna::report::PageViewer</name>
    <message><source>Página %1 de %2</source><translation>Page %1 of %2</translation></message>
</context>
</TS>
