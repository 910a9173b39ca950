<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>vorna::ui::TableView</name>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;Ningún dato para mostrar&gt;</translation>
    </message>
</context>
</TS>
