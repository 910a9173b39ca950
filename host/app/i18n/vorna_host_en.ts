<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>vorna::host</name>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Idioma:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Banco de dados:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>&amp;Cadastros</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>Destinos de &amp;Abate...</source>
        <translation>&amp;Slaughter Destinations...</translation>
    </message>
    <message>
        <source>Destinos de Abate (janela &amp;livre)</source>
        <translation>Slaughter Destinations (&amp;modeless window)</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Módulo carregado.</source>
        <translation>Module loaded.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro desconhecido no módulo.</source>
        <translation>Unknown error in the module.</translation>
    </message>
    <message>
        <source>módulo não encontrado: %1</source>
        <translation>module not found: %1</translation>
    </message>
    <message>
        <source>não foi possível carregar o módulo %1: %2</source>
        <translation>could not load the module %1: %2</translation>
    </message>
    <message>
        <source>o módulo %1 não exporta: %2</source>
        <translation>the module %1 does not export: %2</translation>
    </message>
    <message>
        <source>aviso: a URL do banco de dados leva uma senha; informe-a por PGPASSWORD ou ~/.pgpass</source>
        <translation>warning: the database URL carries a password; give it through PGPASSWORD or ~/.pgpass</translation>
    </message>
</context>
</TS>
