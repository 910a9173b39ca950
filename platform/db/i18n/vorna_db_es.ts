<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>vorna::db</name>
    <message>
        <source>&apos;%1&apos; não é um valor de ponto flutuante válido</source>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data e hora válida</source>
        <translation>&apos;%1&apos; no es una fecha y hora válida</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação em um conjunto de dados fechado</source>
        <translation>No se puede realizar esta operación en un conjunto de datos cerrado</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação em um conjunto de dados vazio</source>
        <translation>No se puede realizar esta operación en un conjunto de datos vacío</translation>
    </message>
    <message>
        <source>A linha tem %1 valores para %2 campos</source>
        <translation>La fila tiene %1 valores para %2 campos</translation>
    </message>
    <message>
        <source>O campo &apos;%1&apos; deve ter um valor</source>
        <translation>El campo &apos;%1&apos; debe tener un valor</translation>
    </message>
    <message>
        <source>Índice de campo fora do intervalo (%1)</source>
        <translation>Índice de campo fuera de rango (%1)</translation>
    </message>
    <message>
        <source>Campo &apos;%1&apos; não encontrado</source>
        <translation>Campo &apos;%1&apos; no encontrado</translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de edição ou inclusão</source>
        <translation>El conjunto de datos no está en modo de edición o inserción</translation>
    </message>
    <message>
        <source>O campo &apos;%1&apos; não pode ser modificado</source>
        <translation>El campo &apos;%1&apos; no se puede modificar</translation>
    </message>
    <message>
        <source>Índice de linha fora do intervalo (%1)</source>
        <translation>Índice de fila fuera de rango (%1)</translation>
    </message>
    <message>
        <source>Não é possível mudar o modo de atualização em cache de um conjunto de dados aberto</source>
        <translation>No se puede cambiar el modo de actualización en caché de un conjunto de datos abierto</translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de atualização em cache</source>
        <translation>El conjunto de datos no está en modo de actualización en caché</translation>
    </message>
    <message>
        <source>Não há objeto de atualização para aplicar as alterações em cache</source>
        <translation>No hay objeto de actualización para aplicar los cambios en caché</translation>
    </message>
    <message>
        <source>Não há banco de dados para aplicar as alterações em cache</source>
        <translation>No hay base de datos para aplicar los cambios en caché</translation>
    </message>
    <message>
        <source>Não é possível acrescentar uma definição de campo a um conjunto de dados aberto</source>
        <translation>No se puede añadir una definición de campo a un conjunto de datos abierto</translation>
    </message>
    <message>
        <source>Nome de campo duplicado &apos;%1&apos;</source>
        <translation>Nombre de campo duplicado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Não é possível mudar as definições de campo de um conjunto de dados aberto</source>
        <translation>No se pueden cambiar las definiciones de campo de un conjunto de datos abierto</translation>
    </message>
    <message>
        <source>Faltam as definições de campo</source>
        <translation>Faltan las definiciones de campo</translation>
    </message>
    <message>
        <source>Não é possível modificar um conjunto de dados somente leitura</source>
        <translation>No se puede modificar un conjunto de datos de solo lectura</translation>
    </message>
    <message>
        <source>a linha tem mais valores que colunas</source>
        <translation>la fila tiene más valores que columnas</translation>
    </message>
    <message>
        <source>a linha tem menos valores que colunas</source>
        <translation>la fila tiene menos valores que columnas</translation>
    </message>
    <message>
        <source>Índice da lista fora dos limites (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>Falha na atualização: a instrução alterou %1 linhas em vez de 1</source>
        <translation>Falló la actualización: la instrucción cambió %1 filas en lugar de 1</translation>
    </message>
    <message>
        <source>Registro alterado por outro usuário desde que foi lido (campo %1); nada foi gravado.</source>
        <translation>Registro modificado por otro usuario desde que fue leído (campo %1); no se grabó nada.</translation>
    </message>
    <message>
        <source>Registro excluído por outro usuário desde que foi lido; nada foi gravado.</source>
        <translation>Registro eliminado por otro usuario desde que fue leído; no se grabó nada.</translation>
    </message>
    <message>
        <source>Falta o nome do banco de dados</source>
        <translation>Falta el nombre de la base de datos</translation>
    </message>
    <message>
        <source>Nome de banco de dados duplicado &apos;%1&apos;</source>
        <translation>Nombre de base de datos duplicado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Banco de dados desconhecido: %1</source>
        <translation>Base de datos desconocida: %1</translation>
    </message>
    <message>
        <source>Banco de dados %1: os parâmetros não podem ser substituídos enquanto ele está ligado a um handle</source>
        <translation>Base de datos %1: los parámetros no se pueden sustituir mientras está unida a un handle</translation>
    </message>
    <message>
        <source>O banco de dados %1 não está ligado a uma conexão</source>
        <translation>La base de datos %1 no está unida a una conexión</translation>
    </message>
    <message>
        <source>Banco de dados %1: não há URL nos seus parâmetros</source>
        <translation>Base de datos %1: no hay URL en sus parámetros</translation>
    </message>
    <message>
        <source>Índice de parâmetro fora do intervalo (%1)</source>
        <translation>Índice de parámetro fuera de rango (%1)</translation>
    </message>
    <message>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parámetro &apos;%1&apos; no encontrado</translation>
    </message>
    <message>
        <source>Não é possível mudar o banco de dados de uma consulta aberta</source>
        <translation>No se puede cambiar la base de datos de una consulta abierta</translation>
    </message>
    <message>
        <source>Nenhuma instrução SQL disponível</source>
        <translation>No hay ninguna instrucción SQL disponible</translation>
    </message>
    <message>
        <source>A instrução não devolve linhas para abrir</source>
        <translation>La instrucción no devuelve filas para abrir</translation>
    </message>
    <message>
        <source>número máximo de sessões do motor de banco de dados atingido</source>
        <translation>número máximo de sesiones del motor de base de datos alcanzado</translation>
    </message>
    <message>
        <source>não há mais handles de banco de dados livres</source>
        <translation>no quedan handles de base de datos libres</translation>
    </message>
    <message>
        <source>o handle de banco de dados %1 pertence a outra sessão do motor, não a &quot;%2&quot;</source>
        <translation>el handle de base de datos %1 pertenece a otra sesión del motor, no a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>handle de banco de dados inválido %1</source>
        <translation>handle de base de datos no válido %1</translation>
    </message>
    <message>
        <source>URL de banco de dados desconhecida: esperava-se sqlite:CAMINHO, sqlite::memory: ou postgresql://...</source>
        <translation>URL de base de datos desconocida: se esperaba sqlite:RUTA, sqlite::memory: o postgresql://...</translation>
    </message>
    <message>
        <source>opção desconhecida na URL do SQLite: %1</source>
        <translation>opción desconocida en la URL de SQLite: %1</translation>
    </message>
    <message>
        <source>a URL do SQLite não indica nenhum arquivo</source>
        <translation>la URL de SQLite no indica ningún archivo</translation>
    </message>
    <message>
        <source>não foi possível abrir o arquivo de banco de dados %1</source>
        <translation>no se pudo abrir el archivo de base de datos %1</translation>
    </message>
    <message>
        <source>o arquivo de banco de dados %1 é somente leitura</source>
        <translation>el archivo de base de datos %1 es de solo lectura</translation>
    </message>
    <message>
        <source>não foi possível abrir o arquivo de sequências %1</source>
        <translation>no se pudo abrir el archivo de secuencias %1</translation>
    </message>
    <message>
        <source>o arquivo de sequências %1 é somente leitura</source>
        <translation>el archivo de secuencias %1 es de solo lectura</translation>
    </message>
    <message>
        <source>não foi possível preparar o arquivo de sequências: %1</source>
        <translation>no se pudo preparar el archivo de secuencias: %1</translation>
    </message>
    <message>
        <source>não foi possível conectar ao PostgreSQL: a URL do banco de dados não pode ser lida (um caractere como % @ / ? # [ no nome de usuário ou na senha deve ser escrito com codificação percentual)</source>
        <translation>no se pudo conectar a PostgreSQL: la URL de la base de datos no se puede leer (un carácter como % @ / ? # [ en el nombre de usuario o en la contraseña debe escribirse con codificación porcentual)</translation>
    </message>
    <message>
        <source>não foi possível conectar ao PostgreSQL: %1</source>
        <translation>no se pudo conectar a PostgreSQL: %1</translation>
    </message>
    <message>
        <source>não foi possível conectar ao PostgreSQL com segurança: o certificado do servidor não pôde ser verificado com a autoridade certificadora indicada (sslrootcert da URL); a conexão foi recusada</source>
        <translation>no se pudo conectar a PostgreSQL de forma segura: el certificado del servidor no pudo verificarse con la autoridad certificadora indicada (sslrootcert de la URL); la conexión fue rechazada</translation>
    </message>
    <message>
        <source>não foi possível conectar ao PostgreSQL com segurança: o certificado do servidor não vale para o nome %1; a conexão foi recusada</source>
        <translation>no se pudo conectar a PostgreSQL de forma segura: el certificado del servidor no es válido para el nombre %1; la conexión fue rechazada</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL não respondeu em %1 s; a conexão foi fechada</source>
        <translation>el servidor PostgreSQL no respondió en %1 s; se cerró la conexión</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida</source>
        <translation>se perdió la conexión con el servidor PostgreSQL</translation>
    </message>
    <message>
        <source>um valor de texto contém um caractere NUL, que não pode ser gravado</source>
        <translation>un valor de texto contiene un carácter NUL, que no se puede guardar</translation>
    </message>
    <message>
        <source>um valor de texto não é UTF-8 válido</source>
        <translation>un valor de texto no es UTF-8 válido</translation>
    </message>
    <message>
        <source>o arquivo %1 não é um banco de dados</source>
        <translation>el archivo %1 no es una base de datos</translation>
    </message>
    <message>
        <source>a pasta do arquivo de banco de dados %1 é somente leitura: o banco de dados grava nela os seus arquivos de trabalho (-wal, -shm)</source>
        <translation>la carpeta del archivo de base de datos %1 es de solo lectura: la base de datos guarda en ella sus archivos de trabajo (-wal, -shm)</translation>
    </message>
    <message>
        <source>o banco de dados %1 está bloqueado por outro programa: feche esse programa ou espere que ele termine, e tente de novo</source>
        <translation>la base de datos %1 está bloqueada por otro programa: cierre ese programa o espere a que termine, e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL foi desligado ou reiniciado; a conexão foi perdida</source>
        <translation>el servidor PostgreSQL se apagó o se reinició; se perdió la conexión</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL está iniciando ou encerrando e não atende agora</source>
        <translation>el servidor PostgreSQL se está iniciando o cerrando y no atiende ahora</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL não entendeu a mensagem do programa (violação de protocolo)</source>
        <translation>el servidor PostgreSQL no entendió el mensaje del programa (violación de protocolo)</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL está sem recursos (conexões, memória ou disco) para atender</source>
        <translation>el servidor PostgreSQL no tiene recursos (conexiones, memoria o disco) para atender</translation>
    </message>
    <message>
        <source>o usuário do banco de dados não tem permissão para esta operação</source>
        <translation>el usuario de la base de datos no tiene permiso para esta operación</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL só aceita leituras (é um servidor em espera)</source>
        <translation>el servidor PostgreSQL solo acepta lecturas (es un servidor en espera)</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL falhou ao executar a operação</source>
        <translation>el servidor PostgreSQL falló al ejecutar la operación</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL recusou a instrução (SQLSTATE %1)</source>
        <translation>el servidor PostgreSQL rechazó la instrucción (SQLSTATE %1)</translation>
    </message>
    <message>
        <source>a comunicação com o servidor PostgreSQL falhou</source>
        <translation>falló la comunicación con el servidor PostgreSQL</translation>
    </message>
    <message>
        <source>o resultado da instrução tem %1 colunas onde se esperavam %2; nada foi lido dele</source>
        <translation>el resultado de la instrucción tiene %1 columnas donde se esperaban %2; no se leyó nada de él</translation>
    </message>
    <message>
        <source>o resultado da instrução traz a coluna %1 onde se esperava %2; nada foi lido dele</source>
        <translation>el resultado de la instrucción trae la columna %1 donde se esperaba %2; no se leyó nada de él</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida durante a operação; nada dela foi gravado</source>
        <translation>se perdió la conexión con el servidor PostgreSQL durante la operación; no se grabó nada de ella</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida e ainda não pôde ser restabelecida; tente de novo em instantes</source>
        <translation>se perdió la conexión con el servidor PostgreSQL y todavía no pudo restablecerse; inténtelo de nuevo en unos instantes</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida e já foi restabelecida; a operação em curso pode não ter sido concluída: repita-a</source>
        <translation>se perdió la conexión con el servidor PostgreSQL y ya se restableció; la operación en curso puede no haberse concluido: repítala</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida e já foi restabelecida; nada da operação em curso foi gravado: repita-a</source>
        <translation>se perdió la conexión con el servidor PostgreSQL y ya se restableció; no se grabó nada de la operación en curso: repítala</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida antes da resposta à gravação; não se sabe se ela foi concluída: confira os dados antes de repeti-la</source>
        <translation>se perdió la conexión con el servidor PostgreSQL antes de la respuesta a la grabación; no se sabe si se concluyó: revise los datos antes de repetirla</translation>
    </message>
    <message>
        <source>a conexão com o servidor foi perdida antes da resposta à gravação; conferido o banco de dados, nada foi gravado e a edição continua na tela: grave de novo</source>
        <translation>se perdió la conexión con el servidor antes de la respuesta a la grabación; revisada la base de datos, no se grabó nada y la edición sigue en la pantalla: grabe de nuevo</translation>
    </message>
</context>
</TS>
