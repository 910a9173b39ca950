<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>vorna::host</name>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Idioma:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Banco de dados:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>&amp;Cadastros</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>Destinos de &amp;Abate...</source>
        <translation>Destinos de &amp;Faena...</translation>
    </message>
    <message>
        <source>Destinos de Abate (janela &amp;livre)</source>
        <translation>Destinos de Faena (ventana &amp;libre)</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Módulo carregado.</source>
        <translation>Módulo cargado.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro desconhecido no módulo.</source>
        <translation>Error desconocido en el módulo.</translation>
    </message>
    <message>
        <source>módulo não encontrado: %1</source>
        <translation>módulo no encontrado: %1</translation>
    </message>
    <message>
        <source>não foi possível carregar o módulo %1: %2</source>
        <translation>no se pudo cargar el módulo %1: %2</translation>
    </message>
    <message>
        <source>o módulo %1 não exporta: %2</source>
        <translation>el módulo %1 no exporta: %2</translation>
    </message>
    <message>
        <source>aviso: a URL do banco de dados leva uma senha; informe-a por PGPASSWORD ou ~/.pgpass</source>
        <translation>aviso: la URL de la base de datos lleva una contraseña; infórmela por PGPASSWORD o ~/.pgpass</translation>
    </message>
</context>
</TS>
