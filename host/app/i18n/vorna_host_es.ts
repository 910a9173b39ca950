<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>vorna::host</name>
    <message>
        <source>Aj&amp;uda</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Sobre o Vorna ERP...</source>
        <translation>&amp;Acerca de Vorna ERP...</translation>
    </message>
    <message>
        <source>Sobre o Vorna ERP</source>
        <translation>Acerca de Vorna ERP</translation>
    </message>
    <message>
        <source>Programa de referência com o módulo Destinos de Abate.</source>
        <translation>Programa de referencia con el módulo Destinos de Faena.</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Versão do esquema do banco de dados: %1</source>
        <translation>Versión del esquema de la base de datos: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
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
    <message>
        <source>URL do banco de dados (sqlite:CAMINHO ou postgresql://...).</source>
        <translation>URL de la base de datos (sqlite:RUTA o postgresql://...).</translation>
    </message>
    <message>
        <source>Login da sessão.</source>
        <translation>Login de la sesión.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Idioma da interface: 1 português, 2 espanhol, 3 inglês.</source>
        <translation>Idioma de la interfaz: 1 portugués, 2 español, 3 inglés.</translation>
    </message>
    <message>
        <source>Empresa da sessão.</source>
        <translation>Empresa de la sesión.</translation>
    </message>
    <message>
        <source>código</source>
        <translation>código</translation>
    </message>
    <message>
        <source>Abre a tela de destinos em janela livre (não modal).</source>
        <translation>Abre la pantalla de destinos en ventana libre (no modal).</translation>
    </message>
    <message>
        <source>Abre a tela de destinos ao iniciar.</source>
        <translation>Abre la pantalla de destinos al iniciar.</translation>
    </message>
    <message>
        <source>Caminho da biblioteca do módulo.</source>
        <translation>Ruta de la biblioteca del módulo.</translation>
    </message>
    <message>
        <source>caminho</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Salva um PNG de cada janela aberta na pasta e termina.</source>
        <translation>Guarda un PNG de cada ventana abierta en la carpeta y termina.</translation>
    </message>
    <message>
        <source>pasta</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Host de referência do módulo de destinos de abate</source>
        <translation>Host de referencia del módulo de destinos de faena</translation>
    </message>
    <message>
        <source>sem banco de dados: informe --database sqlite:CAMINHO ou postgresql://...</source>
        <translation>sin base de datos: indique --database sqlite:RUTA o postgresql://...</translation>
    </message>
    <message>
        <source>login inválido: %1</source>
        <translation>login no válido: %1</translation>
    </message>
    <message>
        <source>o idioma deve ser 1, 2 ou 3</source>
        <translation>el idioma debe ser 1, 2 o 3</translation>
    </message>
    <message>
        <source>a empresa deve ser um número positivo</source>
        <translation>la empresa debe ser un número positivo</translation>
    </message>
    <message>
        <source>Mostra esta ajuda e termina.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>O arquivo %1 não existe.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>O arquivo %1 está vazio: não é um banco de dados do host.</source>
        <translation>El archivo %1 está vacío: no es una base de datos del host.</translation>
    </message>
    <message>
        <source>O arquivo %1 não é um banco de dados do host.</source>
        <translation>El archivo %1 no es una base de datos del host.</translation>
    </message>
    <message>
        <source>Crie um banco de dados do host com: %1</source>
        <translation>Cree una base de datos del host con: %1</translation>
    </message>
    <message>
        <source>uso: vorna-demo-db [--language N] URL
     vorna-demo-db [--language N] --ctb-online URL
URL: sqlite:CAMINHO ou postgresql://...
--language N: 1 português, 2 espanhol, 3 inglês (sem ele, o idioma da estação)</source>
        <translation>uso: vorna-demo-db [--language N] URL
     vorna-demo-db [--language N] --ctb-online URL
URL: sqlite:RUTA o postgresql://...
--language N: 1 portugués, 2 español, 3 inglés (sin él, el idioma de la estación)</translation>
    </message>
    <message>
        <source>%1 não tem o esquema do host</source>
        <translation>%1 no tiene el esquema del host</translation>
    </message>
    <message>
        <source>Inconsistências contábeis preparadas em %1: o próximo salvamento de um destino falha com CTB_ONLINE.</source>
        <translation>Inconsistencias contables preparadas en %1: la próxima grabación de un destino falla con CTB_ONLINE.</translation>
    </message>
    <message>
        <source>%1 não está vazio: nada foi alterado (o vorna-demo-db só cria um banco de dados novo)</source>
        <translation>%1 no está vacía: no se cambió nada (vorna-demo-db solo crea una base de datos nueva)</translation>
    </message>
    <message>
        <source>%1 já tem o esquema do host: nada foi alterado</source>
        <translation>%1 ya tiene el esquema del host: no se cambió nada</translation>
    </message>
    <message>
        <source>Banco de dados do host criado em %1</source>
        <translation>Base de datos del host creada en %1</translation>
    </message>
    <message>
        <source>esquemas vorna, vorna_fis, vorna_pec, vorna_pcp e vorna_ven: tabelas, visão v_sigla_ident_rastreabilidade, 5 sequências, gatilhos e rotinas armazenadas</source>
        <translation>esquemas vorna, vorna_fis, vorna_pec, vorna_pcp y vorna_ven: tablas, vista v_sigla_ident_rastreabilidade, 5 secuencias, disparadores y rutinas almacenadas</translation>
    </message>
    <message>
        <source>dados de demonstração:</source>
        <translation>datos de demostración:</translation>
    </message>
    <message>
        <source>%1 linhas</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>papel VORNA_USER: senha de VORNA_DEMO_ROLE_PASSWORD</source>
        <translation>rol VORNA_USER: contraseña de VORNA_DEMO_ROLE_PASSWORD</translation>
    </message>
    <message>
        <source>papel VORNA_USER: senha de VORNA_DEMO_ROLE_PASSWORD (não definida: a padrão da demonstração)</source>
        <translation>rol VORNA_USER: contraseña de VORNA_DEMO_ROLE_PASSWORD (no definida: la predeterminada de la demostración)</translation>
    </message>
    <message>
        <source>O banco de dados %1 tem o esquema da versão %2, mais antigo que a versão %3 deste programa: nada foi alterado. Atualize-o com: %4</source>
        <translation>La base de datos %1 tiene el esquema de la versión %2, más antiguo que la versión %3 de este programa: no se cambió nada. Actualícela con: %4</translation>
    </message>
    <message>
        <source>O banco de dados %1 tem o esquema da versão %2, mais novo que a versão %3 deste programa: nada foi alterado. Use uma versão do programa que conheça o esquema %2.</source>
        <translation>La base de datos %1 tiene el esquema de la versión %2, más nuevo que la versión %3 de este programa: no se cambió nada. Use una versión del programa que conozca el esquema %2.</translation>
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
        <translation>uso: vorna-db-admin [--language N] create URL
     vorna-db-admin [--language N] upgrade URL
     vorna-db-admin [--language N] version URL
     vorna-db-admin [--language N] backup URL ARCHIVO
     vorna-db-admin [--language N] restore [--force] ARCHIVO URL
create: crea una base de datos del host vacía, con los datos de referencia y sin destinos
upgrade: copia la base de datos y la actualiza a la versión del esquema de este programa
version: muestra la versión del esquema de la base de datos y la de este programa
backup: copia una base de datos SQLite en uso y verifica la copia
restore: pone una copia en lugar de una base de datos SQLite que nadie tenga abierta; en lugar de una que tenga datos, solo con --force
URL: sqlite:RUTA o postgresql://...
--language N: 1 portugués, 2 español, 3 inglés (sin él, el idioma de la estación)</translation>
    </message>
    <message>
        <source>%1 não está vazio: nada foi alterado (o create só cria um banco de dados novo; um banco de dados do host mais antigo se atualiza com upgrade)</source>
        <translation>%1 no está vacía: no se cambió nada (create solo crea una base de datos nueva; una base de datos del host más antigua se actualiza con upgrade)</translation>
    </message>
    <message>
        <source>Banco de dados do host criado em %1: esquema da versão %2, com os dados de referência e sem destinos.</source>
        <translation>Base de datos del host creada en %1: esquema de la versión %2, con los datos de referencia y sin destinos.</translation>
    </message>
    <message>
        <source>Cópia de segurança da versão %1 em %2</source>
        <translation>Copia de seguridad de la versión %1 en %2</translation>
    </message>
    <message>
        <source>PostgreSQL: cada passo é uma transação, e um passo que falha não altera nada. Tenha uma cópia de segurança antes, feita com: pg_dump --format=custom --file=ARQUIVO.dump %1</source>
        <translation>PostgreSQL: cada paso es una transacción, y un paso que falla no cambia nada. Tenga antes una copia de seguridad, hecha con: pg_dump --format=custom --file=ARCHIVO.dump %1</translation>
    </message>
    <message>
        <source>%1 já está na versão %2 do esquema: nada foi alterado.</source>
        <translation>%1 ya está en la versión %2 del esquema: no se cambió nada.</translation>
    </message>
    <message>
        <source>passo %1...</source>
        <translation>paso %1...</translation>
    </message>
    <message>
        <source>%1 atualizado da versão %2 para a versão %3 do esquema.</source>
        <translation>%1 actualizada de la versión %2 a la versión %3 del esquema.</translation>
    </message>
    <message>
        <source>banco de dados: versão %1 do esquema</source>
        <translation>base de datos: versión %1 del esquema</translation>
    </message>
    <message>
        <source>este programa: versão %1 do esquema</source>
        <translation>este programa: versión %1 del esquema</translation>
    </message>
    <message>
        <source>Atualize-o com: %1</source>
        <translation>Actualícela con: %1</translation>
    </message>
    <message>
        <source>O banco de dados é mais novo que este programa: use uma versão do programa que conheça o esquema %1.</source>
        <translation>La base de datos es más nueva que este programa: use una versión del programa que conozca el esquema %1.</translation>
    </message>
    <message>
        <source>%1 não é um banco de dados SQLite: copie um banco de dados PostgreSQL com pg_dump e restaure-o com pg_restore (veja o README)</source>
        <translation>%1 no es una base de datos SQLite: copie una base de datos PostgreSQL con pg_dump y restáurela con pg_restore (vea el README)</translation>
    </message>
    <message>
        <source>%1 já existe: nada foi copiado</source>
        <translation>%1 ya existe: no se copió nada</translation>
    </message>
    <message>
        <source>a cópia %1 não passou na verificação de integridade: %2</source>
        <translation>la copia %1 no pasó la verificación de integridad: %2</translation>
    </message>
    <message>
        <source>Cópia de %1 em %2, verificada.</source>
        <translation>Copia de %1 en %2, verificada.</translation>
    </message>
    <message>
        <source>%1 está aberto em outro programa ou estação: feche-o em todas antes de restaurar; nada foi alterado</source>
        <translation>%1 está abierta en otro programa o estación: ciérrela en todas antes de restaurar; no se cambió nada</translation>
    </message>
    <message>
        <source>%1 não está vazio: nada foi alterado (para substituí-lo pela cópia, use restore --force)</source>
        <translation>%1 no está vacía: no se cambió nada (para reemplazarla por la copia, use restore --force)</translation>
    </message>
    <message>
        <source>%1 restaurado da cópia %2.</source>
        <translation>%1 restaurada de la copia %2.</translation>
    </message>
    <message>
        <source>Confira o caminho; um banco de dados novo do site se cria com: %1</source>
        <translation>Compruebe la ruta; una base de datos nueva del sitio se crea con: %1</translation>
    </message>
    <message>
        <source>Confira o caminho.</source>
        <translation>Compruebe la ruta.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o banco de dados %1.</source>
        <translation>No se pudo abrir la base de datos %1.</translation>
    </message>
    <message>
        <source>Banco de dados %1: %2</source>
        <translation>Base de datos %1: %2</translation>
    </message>
    <message>
        <source>Detalhes técnicos: %1</source>
        <translation>Detalles técnicos: %1</translation>
    </message>
</context>
</TS>
