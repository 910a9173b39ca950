<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>vorna::ui::TableView</name>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
</context>
</TS>
