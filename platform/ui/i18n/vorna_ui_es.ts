<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>vorna::ui::Messages</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Advertência</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>vorna::ui::ProgressDialog</name>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>vorna::ui::TypedText</name>
    <message>
        <source>&quot;%1&quot; aceita apenas números, como %2; &quot;%3&quot; não é um número.</source>
        <translation>&quot;%1&quot; acepta solo números, como %2; &quot;%3&quot; no es un número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; aceita apenas números inteiros, como %2; &quot;%3&quot; não é um deles.</source>
        <translation>&quot;%1&quot; acepta solo números enteros, como %2; &quot;%3&quot; no es uno de ellos.</translation>
    </message>
</context>
</TS>
