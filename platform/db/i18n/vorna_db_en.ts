<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>vorna::db</name>
    <message>
        <source>&apos;%1&apos; não é um valor de ponto flutuante válido</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data e hora válida</source>
        <translation>&apos;%1&apos; is not a valid date and time</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação em um conjunto de dados fechado</source>
        <translation>Cannot perform this operation on a closed dataset</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação em um conjunto de dados vazio</source>
        <translation>Cannot perform this operation on an empty dataset</translation>
    </message>
    <message>
        <source>A linha tem %1 valores para %2 campos</source>
        <translation>Row has %1 values for %2 fields</translation>
    </message>
    <message>
        <source>O campo &apos;%1&apos; deve ter um valor</source>
        <translation>Field &apos;%1&apos; must have a value</translation>
    </message>
    <message>
        <source>Índice de campo fora do intervalo (%1)</source>
        <translation>Field index out of range (%1)</translation>
    </message>
    <message>
        <source>Campo &apos;%1&apos; não encontrado</source>
        <translation>Field &apos;%1&apos; not found</translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de edição ou inclusão</source>
        <translation>Dataset not in edit or insert mode</translation>
    </message>
    <message>
        <source>O campo &apos;%1&apos; não pode ser modificado</source>
        <translation>Field &apos;%1&apos; cannot be modified</translation>
    </message>
    <message>
        <source>Índice de linha fora do intervalo (%1)</source>
        <translation>Row index out of range (%1)</translation>
    </message>
    <message>
        <source>Não é possível mudar o modo de atualização em cache de um conjunto de dados aberto</source>
        <translation>Cannot change the cached update mode of an open dataset</translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de atualização em cache</source>
        <translation>Not in cached update mode</translation>
    </message>
    <message>
        <source>Não há objeto de atualização para aplicar as alterações em cache</source>
        <translation>No update object to apply the cached changes</translation>
    </message>
    <message>
        <source>Não há banco de dados para aplicar as alterações em cache</source>
        <translation>No database to apply the cached changes</translation>
    </message>
    <message>
        <source>Não é possível acrescentar uma definição de campo a um conjunto de dados aberto</source>
        <translation>Cannot add a field definition to an open dataset</translation>
    </message>
    <message>
        <source>Nome de campo duplicado &apos;%1&apos;</source>
        <translation>Duplicate field name &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Não é possível mudar as definições de campo de um conjunto de dados aberto</source>
        <translation>Cannot change the field definitions of an open dataset</translation>
    </message>
    <message>
        <source>Faltam as definições de campo</source>
        <translation>Missing field definitions</translation>
    </message>
    <message>
        <source>Não é possível modificar um conjunto de dados somente leitura</source>
        <translation>Cannot modify a read-only dataset</translation>
    </message>
    <message>
        <source>a linha tem mais valores que colunas</source>
        <translation>row has more values than columns</translation>
    </message>
    <message>
        <source>a linha tem menos valores que colunas</source>
        <translation>row has fewer values than columns</translation>
    </message>
    <message>
        <source>Índice da lista fora dos limites (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>Falha na atualização: a instrução alterou %1 linhas em vez de 1</source>
        <translation>Update failed: the statement changed %1 rows instead of 1</translation>
    </message>
    <message>
        <source>Registro alterado por outro usuário desde que foi lido (campo %1); nada foi gravado.</source>
        <translation>Record changed by another user since it was read (field %1); nothing was saved.</translation>
    </message>
    <message>
        <source>Registro excluído por outro usuário desde que foi lido; nada foi gravado.</source>
        <translation>Record deleted by another user since it was read; nothing was saved.</translation>
    </message>
    <message>
        <source>Falta o nome do banco de dados</source>
        <translation>Database name missing</translation>
    </message>
    <message>
        <source>Nome de banco de dados duplicado &apos;%1&apos;</source>
        <translation>Duplicate database name &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Banco de dados desconhecido: %1</source>
        <translation>Unknown database: %1</translation>
    </message>
    <message>
        <source>Banco de dados %1: os parâmetros não podem ser substituídos enquanto ele está ligado a um handle</source>
        <translation>Database %1: the parameters cannot be replaced while attached to a handle</translation>
    </message>
    <message>
        <source>O banco de dados %1 não está ligado a uma conexão</source>
        <translation>Database %1 is not attached to a connection</translation>
    </message>
    <message>
        <source>Banco de dados %1: não há URL nos seus parâmetros</source>
        <translation>Database %1: no URL in its parameters</translation>
    </message>
    <message>
        <source>Índice de parâmetro fora do intervalo (%1)</source>
        <translation>Parameter index out of range (%1)</translation>
    </message>
    <message>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parameter &apos;%1&apos; not found</translation>
    </message>
    <message>
        <source>Não é possível mudar o banco de dados de uma consulta aberta</source>
        <translation>Cannot change the database of an open query</translation>
    </message>
    <message>
        <source>Nenhuma instrução SQL disponível</source>
        <translation>No SQL statement available</translation>
    </message>
    <message>
        <source>A instrução não devolve linhas para abrir</source>
        <translation>The statement returns no rows to open</translation>
    </message>
    <message>
        <source>número máximo de sessões do motor de banco de dados atingido</source>
        <translation>too many engine sessions</translation>
    </message>
    <message>
        <source>não há mais handles de banco de dados livres</source>
        <translation>no free database handles</translation>
    </message>
    <message>
        <source>o handle de banco de dados %1 pertence a outra sessão do motor, não a &quot;%2&quot;</source>
        <translation>database handle %1 belongs to another engine session than &quot;%2&quot;</translation>
    </message>
    <message>
        <source>handle de banco de dados inválido %1</source>
        <translation>invalid database handle %1</translation>
    </message>
    <message>
        <source>URL de banco de dados desconhecida: esperava-se sqlite:CAMINHO, sqlite::memory: ou postgresql://...</source>
        <translation>unknown database URL: expected sqlite:PATH, sqlite::memory: or postgresql://...</translation>
    </message>
    <message>
        <source>opção desconhecida na URL do SQLite: %1</source>
        <translation>unknown option in the SQLite URL: %1</translation>
    </message>
    <message>
        <source>a URL do SQLite não indica nenhum arquivo</source>
        <translation>the SQLite URL names no file</translation>
    </message>
    <message>
        <source>não foi possível abrir o arquivo de banco de dados %1</source>
        <translation>could not open the database file %1</translation>
    </message>
    <message>
        <source>o arquivo de banco de dados %1 é somente leitura</source>
        <translation>the database file %1 is read-only</translation>
    </message>
    <message>
        <source>não foi possível abrir o arquivo de sequências %1</source>
        <translation>cannot open the sequence file %1</translation>
    </message>
    <message>
        <source>o arquivo de sequências %1 é somente leitura</source>
        <translation>the sequence file %1 is read-only</translation>
    </message>
    <message>
        <source>não foi possível preparar o arquivo de sequências: %1</source>
        <translation>cannot prepare the sequence store: %1</translation>
    </message>
    <message>
        <source>não foi possível conectar ao PostgreSQL: a URL do banco de dados não pode ser lida (um caractere como % @ / ? # [ no nome de usuário ou na senha deve ser escrito com codificação percentual)</source>
        <translation>cannot connect to PostgreSQL: the database URL cannot be read (a character such as % @ / ? # [ in the user name or password must be percent-encoded)</translation>
    </message>
    <message>
        <source>não foi possível conectar ao PostgreSQL: %1</source>
        <translation>cannot connect to PostgreSQL: %1</translation>
    </message>
    <message>
        <source>não foi possível conectar ao PostgreSQL com segurança: o certificado do servidor não pôde ser verificado com a autoridade certificadora indicada (sslrootcert da URL); a conexão foi recusada</source>
        <translation>cannot connect to PostgreSQL securely: the server's certificate could not be verified with the certificate authority given (sslrootcert of the URL); the connection was refused</translation>
    </message>
    <message>
        <source>não foi possível conectar ao PostgreSQL com segurança: o certificado do servidor não vale para o nome %1; a conexão foi recusada</source>
        <translation>cannot connect to PostgreSQL securely: the server's certificate is not valid for the name %1; the connection was refused</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL não respondeu em %1 s; a conexão foi fechada</source>
        <translation>the PostgreSQL server did not answer within %1 s; the connection was closed</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida</source>
        <translation>the connection to the PostgreSQL server was lost</translation>
    </message>
    <message>
        <source>um valor de texto contém um caractere NUL, que não pode ser gravado</source>
        <translation>a text value holds a NUL character, which cannot be stored</translation>
    </message>
    <message>
        <source>um valor de texto não é UTF-8 válido</source>
        <translation>a text value is not valid UTF-8</translation>
    </message>
    <message>
        <source>o arquivo %1 não é um banco de dados</source>
        <translation>the file %1 is not a database</translation>
    </message>
    <message>
        <source>a pasta do arquivo de banco de dados %1 é somente leitura: o banco de dados grava nela os seus arquivos de trabalho (-wal, -shm)</source>
        <translation>the folder of the database file %1 is read-only: the database writes its working files (-wal, -shm) there</translation>
    </message>
    <message>
        <source>o banco de dados %1 está bloqueado por outro programa: feche esse programa ou espere que ele termine, e tente de novo</source>
        <translation>the database %1 is locked by another program: close that program or wait for it to finish, and try again</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL foi desligado ou reiniciado; a conexão foi perdida</source>
        <translation>the PostgreSQL server was shut down or restarted; the connection was lost</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL está iniciando ou encerrando e não atende agora</source>
        <translation>the PostgreSQL server is starting up or shutting down and does not answer now</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL não entendeu a mensagem do programa (violação de protocolo)</source>
        <translation>the PostgreSQL server did not understand the program's message (protocol violation)</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL está sem recursos (conexões, memória ou disco) para atender</source>
        <translation>the PostgreSQL server has no resources (connections, memory or disk) left to serve</translation>
    </message>
    <message>
        <source>o usuário do banco de dados não tem permissão para esta operação</source>
        <translation>the database user is not allowed this operation</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL só aceita leituras (é um servidor em espera)</source>
        <translation>the PostgreSQL server accepts only reads (it is a standby)</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL falhou ao executar a operação</source>
        <translation>the PostgreSQL server failed while running the operation</translation>
    </message>
    <message>
        <source>o servidor PostgreSQL recusou a instrução (SQLSTATE %1)</source>
        <translation>the PostgreSQL server refused the statement (SQLSTATE %1)</translation>
    </message>
    <message>
        <source>a comunicação com o servidor PostgreSQL falhou</source>
        <translation>the communication with the PostgreSQL server failed</translation>
    </message>
    <message>
        <source>o resultado da instrução tem %1 colunas onde se esperavam %2; nada foi lido dele</source>
        <translation>the statement's result has %1 columns where %2 were expected; nothing was read from it</translation>
    </message>
    <message>
        <source>o resultado da instrução traz a coluna %1 onde se esperava %2; nada foi lido dele</source>
        <translation>the statement's result holds the column %1 where %2 was expected; nothing was read from it</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida durante a operação; nada dela foi gravado</source>
        <translation>the connection to the PostgreSQL server was lost during the operation; nothing of it was saved</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida e ainda não pôde ser restabelecida; tente de novo em instantes</source>
        <translation>the connection to the PostgreSQL server was lost and could not be restored yet; try again in a moment</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida e já foi restabelecida; a operação em curso pode não ter sido concluída: repita-a</source>
        <translation>the connection to the PostgreSQL server was lost and is back; the operation under way may not have been completed: repeat it</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida e já foi restabelecida; nada da operação em curso foi gravado: repita-a</source>
        <translation>the connection to the PostgreSQL server was lost and is back; nothing of the operation under way was saved: repeat it</translation>
    </message>
    <message>
        <source>a conexão com o servidor PostgreSQL foi perdida antes da resposta à gravação; não se sabe se ela foi concluída: confira os dados antes de repeti-la</source>
        <translation>the connection to the PostgreSQL server was lost before the save was answered; whether it was completed is not known: check the data before repeating it</translation>
    </message>
    <message>
        <source>a conexão com o servidor foi perdida antes da resposta à gravação; conferido o banco de dados, nada foi gravado e a edição continua na tela: grave de novo</source>
        <translation>the connection to the server was lost before the save was answered; the database was checked: nothing was saved and the edit is still on screen: save again</translation>
    </message>
</context>
</TS>
