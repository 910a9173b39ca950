<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>vorna::host</name>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Sobre o Vorna ERP...</source>
        <translation>&amp;About Vorna ERP...</translation>
    </message>
    <message>
        <source>Sobre o Vorna ERP</source>
        <translation>About Vorna ERP</translation>
    </message>
    <message>
        <source>Programa de referência com o módulo Destinos de Abate.</source>
        <translation>Reference program with the Slaughter Destinations module.</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Versão do esquema do banco de dados: %1</source>
        <translation>Database schema version: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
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
    <message>
        <source>URL do banco de dados (sqlite:CAMINHO ou postgresql://...).</source>
        <translation>Database URL (sqlite:PATH or postgresql://...).</translation>
    </message>
    <message>
        <source>Login da sessão.</source>
        <translation>Login of the session.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Idioma da interface: 1 português, 2 espanhol, 3 inglês.</source>
        <translation>Interface language: 1 Portuguese, 2 Spanish, 3 English.</translation>
    </message>
    <message>
        <source>Empresa da sessão.</source>
        <translation>Company of the session.</translation>
    </message>
    <message>
        <source>código</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Abre a tela de destinos em janela livre (não modal).</source>
        <translation>Opens the destination screen modelessly.</translation>
    </message>
    <message>
        <source>Abre a tela de destinos ao iniciar.</source>
        <translation>Opens the destination screen at start.</translation>
    </message>
    <message>
        <source>Caminho da biblioteca do módulo.</source>
        <translation>Path of the module library.</translation>
    </message>
    <message>
        <source>caminho</source>
        <translation>path</translation>
    </message>
    <message>
        <source>Salva um PNG de cada janela aberta na pasta e termina.</source>
        <translation>Saves a PNG of each open window into the folder, then exits.</translation>
    </message>
    <message>
        <source>pasta</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Host de referência do módulo de destinos de abate</source>
        <translation>Reference host of the slaughter destination module</translation>
    </message>
    <message>
        <source>sem banco de dados: informe --database sqlite:CAMINHO ou postgresql://...</source>
        <translation>no database: give --database sqlite:PATH or postgresql://...</translation>
    </message>
    <message>
        <source>login inválido: %1</source>
        <translation>invalid login: %1</translation>
    </message>
    <message>
        <source>o idioma deve ser 1, 2 ou 3</source>
        <translation>language must be 1, 2 or 3</translation>
    </message>
    <message>
        <source>a empresa deve ser um número positivo</source>
        <translation>company must be a positive number</translation>
    </message>
    <message>
        <source>Mostra esta ajuda e termina.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>O arquivo %1 não existe.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>O arquivo %1 está vazio: não é um banco de dados do host.</source>
        <translation>The file %1 is empty: it is not a host database.</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um banco de dados do host.</source>
        <translation>The file %1 is not a host database.</translation>
    </message>
    <message>
        <source>Crie um banco de dados do host com: %1</source>
        <translation>Create a host database with: %1</translation>
    </message>
    <message>
        <source>uso: vorna-demo-db [--language N] URL
     vorna-demo-db [--language N] --ctb-online URL
URL: sqlite:CAMINHO ou postgresql://...
--language N: 1 português, 2 espanhol, 3 inglês (sem ele, o idioma da estação)</source>
        <translation>usage: vorna-demo-db [--language N] URL
       vorna-demo-db [--language N] --ctb-online URL
URL: sqlite:PATH or postgresql://...
--language N: 1 Portuguese, 2 Spanish, 3 English (without it, the workstation's language)</translation>
    </message>
    <message>
        <source>%1 não tem o esquema do host</source>
        <translation>%1 has no host schema</translation>
    </message>
    <message>
        <source>Inconsistências contábeis preparadas em %1: o próximo salvamento de um destino falha com CTB_ONLINE.</source>
        <translation>Prepared accounting inconsistencies in %1: the next save of a destination fails with CTB_ONLINE.</translation>
    </message>
    <message>
        <source>%1 não está vazio: nada foi alterado (o vorna-demo-db só cria um banco de dados novo)</source>
        <translation>%1 is not empty: nothing was changed (vorna-demo-db only makes a new database)</translation>
    </message>
    <message>
        <source>%1 já tem o esquema do host: nada foi alterado</source>
        <translation>%1 already has the host schema: nothing was changed</translation>
    </message>
    <message>
        <source>Banco de dados do host criado em %1</source>
        <translation>Created the host database in %1</translation>
    </message>
    <message>
        <source>esquemas vorna, vorna_fis, vorna_pec, vorna_pcp e vorna_ven: tabelas, visão v_sigla_ident_rastreabilidade, 5 sequências, gatilhos e rotinas armazenadas</source>
        <translation>schemas vorna, vorna_fis, vorna_pec, vorna_pcp and vorna_ven: tables, view v_sigla_ident_rastreabilidade, 5 sequences, triggers and stored routines</translation>
    </message>
    <message>
        <source>dados de demonstração:</source>
        <translation>demo data:</translation>
    </message>
    <message>
        <source>%1 linhas</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>papel VORNA_USER: senha de VORNA_DEMO_ROLE_PASSWORD</source>
        <translation>role VORNA_USER: password from VORNA_DEMO_ROLE_PASSWORD</translation>
    </message>
    <message>
        <source>papel VORNA_USER: senha de VORNA_DEMO_ROLE_PASSWORD (não definida: a padrão da demonstração)</source>
        <translation>role VORNA_USER: password from VORNA_DEMO_ROLE_PASSWORD (not set: the demo default)</translation>
    </message>
    <message>
        <source>O banco de dados %1 tem o esquema da versão %2, mais antigo que a versão %3 deste programa: nada foi alterado. Atualize-o com: %4</source>
        <translation>The database %1 has schema version %2, older than this program's version %3: nothing was changed. Upgrade it with: %4</translation>
    </message>
    <message>
        <source>O banco de dados %1 tem o esquema da versão %2, mais novo que a versão %3 deste programa: nada foi alterado. Use uma versão do programa que conheça o esquema %2.</source>
        <translation>The database %1 has schema version %2, newer than this program's version %3: nothing was changed. Use a version of the program that knows schema %2.</translation>
    </message>
    <message>
        <source>uso: vorna-db-admin [--language N] create URL
     vorna-db-admin [--language N] upgrade URL
     vorna-db-admin [--language N] version URL
     vorna-db-admin [--language N] backup URL ARQUIVO
     vorna-db-admin [--language N] restore [--force] ARQUIVO URL
create: cria um banco de dados do host vazio, com os dados de referência e sem destinos
upgrade: copia o banco de dados e o atualiza para a versão do esquema deste programa
version: mostra a versão do esquema do banco de dados e a deste programa
backup: copia um banco de dados SQLite em uso e verifica a cópia
restore: põe uma cópia no lugar de um banco de dados SQLite que ninguém tenha aberto; no de um que tenha dados, só com --force
URL: sqlite:CAMINHO ou postgresql://...
--language N: 1 português, 2 espanhol, 3 inglês (sem ele, o idioma da estação)</source>
        <translation>usage: vorna-db-admin [--language N] create URL
       vorna-db-admin [--language N] upgrade URL
       vorna-db-admin [--language N] version URL
       vorna-db-admin [--language N] backup URL FILE
       vorna-db-admin [--language N] restore [--force] FILE URL
create: makes an empty host database, with the reference data and no destinations
upgrade: copies the database and upgrades it to this program's schema version
version: shows the database's schema version and this program's
backup: copies an SQLite database in use and checks the copy
restore: puts a copy in place of an SQLite database no one has open; in place of one that holds data, only with --force
URL: sqlite:PATH or postgresql://...
--language N: 1 Portuguese, 2 Spanish, 3 English (without it, the workstation's language)</translation>
    </message>
    <message>
        <source>%1 não está vazio: nada foi alterado (o create só cria um banco de dados novo; um banco de dados do host mais antigo se atualiza com upgrade)</source>
        <translation>%1 is not empty: nothing was changed (create only makes a new database; an older host database is brought up to date with upgrade)</translation>
    </message>
    <message>
        <source>Banco de dados do host criado em %1: esquema da versão %2, com os dados de referência e sem destinos.</source>
        <translation>Created the host database in %1: schema version %2, with the reference data and no destinations.</translation>
    </message>
    <message>
        <source>Cópia de segurança da versão %1 em %2</source>
        <translation>Backup of version %1 in %2</translation>
    </message>
    <message>
        <source>PostgreSQL: cada passo é uma transação, e um passo que falha não altera nada. Tenha uma cópia de segurança antes, feita com: pg_dump --format=custom --file=ARQUIVO.dump %1</source>
        <translation>PostgreSQL: each step is one transaction, and a step that fails changes nothing. Have a backup first, made with: pg_dump --format=custom --file=FILE.dump %1</translation>
    </message>
    <message>
        <source>%1 já está na versão %2 do esquema: nada foi alterado.</source>
        <translation>%1 is already at schema version %2: nothing was changed.</translation>
    </message>
    <message>
        <source>passo %1...</source>
        <translation>step %1...</translation>
    </message>
    <message>
        <source>%1 atualizado da versão %2 para a versão %3 do esquema.</source>
        <translation>%1 upgraded from schema version %2 to version %3.</translation>
    </message>
    <message>
        <source>banco de dados: versão %1 do esquema</source>
        <translation>database: schema version %1</translation>
    </message>
    <message>
        <source>este programa: versão %1 do esquema</source>
        <translation>this program: schema version %1</translation>
    </message>
    <message>
        <source>Atualize-o com: %1</source>
        <translation>Upgrade it with: %1</translation>
    </message>
    <message>
        <source>O banco de dados é mais novo que este programa: use uma versão do programa que conheça o esquema %1.</source>
        <translation>The database is newer than this program: use a version of the program that knows schema %1.</translation>
    </message>
    <message>
        <source>%1 não é um banco de dados SQLite: copie um banco de dados PostgreSQL com pg_dump e restaure-o com pg_restore (veja o README)</source>
        <translation>%1 is not an SQLite database: copy a PostgreSQL database with pg_dump and restore it with pg_restore (see the README)</translation>
    </message>
    <message>
        <source>%1 já existe: nada foi copiado</source>
        <translation>%1 already exists: nothing was copied</translation>
    </message>
    <message>
        <source>a cópia %1 não passou na verificação de integridade: %2</source>
        <translation>the copy %1 failed the integrity check: %2</translation>
    </message>
    <message>
        <source>Cópia de %1 em %2, verificada.</source>
        <translation>Copied %1 to %2, checked.</translation>
    </message>
    <message>
        <source>%1 está aberto em outro programa ou estação: feche-o em todas antes de restaurar; nada foi alterado</source>
        <translation>%1 is open in another program or workstation: close it everywhere before restoring; nothing was changed</translation>
    </message>
    <message>
        <source>%1 não está vazio: nada foi alterado (para substituí-lo pela cópia, use restore --force)</source>
        <translation>%1 is not empty: nothing was changed (to replace it with the copy, use restore --force)</translation>
    </message>
    <message>
        <source>%1 restaurado da cópia %2.</source>
        <translation>%1 restored from the copy %2.</translation>
    </message>
    <message>
        <source>Confira o caminho; um banco de dados novo do site se cria com: %1</source>
        <translation>Check the path; a new site database is created with: %1</translation>
    </message>
    <message>
        <source>Confira o caminho.</source>
        <translation>Check the path.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o banco de dados %1.</source>
        <translation>Could not open the database %1.</translation>
    </message>
    <message>
        <source>Banco de dados %1: %2</source>
        <translation>Database %1: %2</translation>
    </message>
    <message>
        <source>Detalhes técnicos: %1</source>
        <translation>Technical details: %1</translation>
    </message>
</context>
</TS>
