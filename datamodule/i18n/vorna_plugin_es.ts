<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>vorna::plugin</name>
    <message>
        <source>o módulo não foi carregado</source>
        <translation>el módulo no se cargó</translation>
    </message>
    <message>
        <source>o módulo não está carregado</source>
        <translation>el módulo no está cargado</translation>
    </message>
    <message>
        <source>o programa hospedeiro não tem QApplication</source>
        <translation>el programa anfitrión no tiene QApplication</translation>
    </message>
    <message>
        <source>LibExit já foi chamado; o módulo precisa ser carregado de novo</source>
        <translation>LibExit ya fue llamado; el módulo debe cargarse de nuevo</translation>
    </message>
    <message>
        <source>A senha do papel VORNA_USER não está configurada (VORNA_ROLE_PASSWORD ou role_password em destinoabate.conf).</source>
        <translation>La contraseña del rol VORNA_USER no está configurada (VORNA_ROLE_PASSWORD o role_password en destinoabate.conf).</translation>
    </message>
</context>
</TS>
