<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>vorna::plugin</name>
    <message>
        <source>o módulo não foi carregado</source>
        <translation>the module did not load</translation>
    </message>
    <message>
        <source>o módulo não está carregado</source>
        <translation>the module is not loaded</translation>
    </message>
    <message>
        <source>o programa hospedeiro não tem QApplication</source>
        <translation>the host program has no QApplication</translation>
    </message>
    <message>
        <source>LibExit já foi chamado; o módulo precisa ser carregado de novo</source>
        <translation>LibExit was called; the module must be loaded again</translation>
    </message>
    <message>
        <source>A senha do papel VORNA_USER não está configurada (VORNA_ROLE_PASSWORD ou role_password em destinoabate.conf).</source>
        <translation>The password of the VORNA_USER role is not configured (VORNA_ROLE_PASSWORD or role_password in destinoabate.conf).</translation>
    </message>
</context>
</TS>
