<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>vorna::ui::Messages</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Advertência</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vorna::ui::ProgressDialog</name>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vorna::ui::TypedText</name>
    <message>
        <source>&quot;%1&quot; aceita apenas números, como %2; &quot;%3&quot; não é um número.</source>
        <translation>&quot;%1&quot; takes numbers only, such as %2; &quot;%3&quot; is not a number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; aceita apenas números inteiros, como %2; &quot;%3&quot; não é um deles.</source>
        <translation>&quot;%1&quot; takes whole numbers only, such as %2; &quot;%3&quot; is not one.</translation>
    </message>
</context>
</TS>
