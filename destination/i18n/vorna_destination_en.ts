<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_DestinoAbate</name>
    <message>
        <source>O cadastro dos destinos de abate e das procedências dos animais. Escolha um para ver ou alterar os seus dados; um registro que não se usa mais é inativado desmarcando &quot;Ativo&quot;.</source>
        <translation>The registry of slaughter destinations and of the animals' origins. Choose one to see or change its data; a record no longer used is retired by unticking &quot;Active&quot;.</translation>
    </message>
    <message>
        <source>Lista os destinos, as procedências ou ambos.</source>
        <translation>Lists the destinations, the origins or both.</translation>
    </message>
    <message>
        <source>Lista os registros ativos ou os inativos.</source>
        <translation>Lists the active or the inactive records.</translation>
    </message>
    <message>
        <source>O Layout para etiqueta não foi informado! Por favor, verifique! </source>
        <translation>The label layout was not given! Please check! </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>The layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Faixa de Meses da Exigência "Cronologia" inválida !!!</source>
        <translation>Invalid month range of the "Chronology" requirement!</translation>
    </message>
    <message>
        <source>Informe algum mês Final maior do que o Inicial.</source>
        <translation>Enter a final month greater than the initial one.</translation>
    </message>
    <message>
        <source>É Necessário informar o Motivo de Desclassificação da Cronologia.</source>
        <translation>The chronology declassification reason is required.</translation>
    </message>
    <message>
        <source>É Necessário informar o campo Prioridade da Procedência!</source>
        <translation>The origin's Priority field is required!</translation>
    </message>
    <message>
        <source>É Necessário informar o campo Classificação da Procedência!</source>
        <translation>The origin's Classification field is required!</translation>
    </message>
    <message>
        <source>Atenção! Já possui uma Procedencia ativa com a mesma classificação, (</source>
        <translation>Attention! There is already an active origin with the same classification, (</translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar o Volume Máximo (Contra Marca)</source>
        <translation>Attention! The maximum volume (shipping mark) is required</translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar o Peso Máximo (Contra Marca)</source>
        <translation>Attention! The maximum weight (shipping mark) is required</translation>
    </message>
    <message>
        <source>Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Setor Responsável.</source>
        <translation>Attention! Generate blocked production is selected and the responsible sector was not given.</translation>
    </message>
    <message>
        <source>Setor Responsável inválido ou não esta ativo no Sistema!</source>
        <translation>Responsible sector invalid or not active in the system!</translation>
    </message>
    <message>
        <source>Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Motivo.</source>
        <translation>Attention! Generate blocked production is selected and the reason was not given.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio inválido ou não esta ativo no Sistema!</source>
        <translation>Blocking reason invalid or not active in the system!</translation>
    </message>
    <message>
        <source>Informe a Classificação Chile!</source>
        <translation>Enter the Chile classification!</translation>
    </message>
    <message>
        <source>Problemas ao salvar procedências do Destino Abate.</source>
        <translation>Problems saving the origins of the slaughter destination.</translation>
    </message>
    <message>
        <source>Atenção! Caracter na posição </source>
        <translation>Attention! Character at position </translation>
    </message>
    <message>
        <source> inválido, é necessário informar ";" </source>
        <translation> invalid, ";" is required </translation>
    </message>
    <message>
        <source> inválido, é necessário informar os Valores "V;C;U;O;N"</source>
        <translation> invalid, the values "V;C;U;O;N" are required</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Usuário Inativação</source>
        <translation>Deactivated by</translation>
    </message>
    <message>
        <source>Data Inativação</source>
        <translation>Deactivated on</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
    <message>
        <source>É necessário informar o campo &quot;%1&quot;.</source>
        <translation>The field &quot;%1&quot; must be filled in.</translation>
    </message>
    <message>
        <source>Já existe outro registro ativo do mesmo tipo com a Sigla &quot;%1&quot; (%2).</source>
        <translation>Another active record of the same type already has the code &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Deseja gravar assim mesmo?</source>
        <translation>Do you want to save it anyway?</translation>
    </message>
    <message>
        <source>Uma procedência da lista não existe mais: foi excluída por outro usuário. A lista foi lida novamente, com as suas marcações nas procedências que continuam; grave de novo para concluir.</source>
        <translation>An origin in the list no longer exists: another user deleted it. The list was read again, keeping your ticks on the origins that remain; save again to finish.</translation>
    </message>
    <message>
        <source>países atendidos: %1</source>
        <translation>countries served: %1</translation>
    </message>
    <message>
        <source>destinos que aceitam esta procedência: %1</source>
        <translation>destinations accepting this origin: %1</translation>
    </message>
    <message>
        <source>classificações Chile: %1</source>
        <translation>Chile classes: %1</translation>
    </message>
    <message>
        <source>códigos de ponto de controle: %1 (os que o sistema cria para toda procedência)</source>
        <translation>control-point codes: %1 (those the system creates for every origin)</translation>
    </message>
    <message>
        <source>códigos de ponto de controle: %1</source>
        <translation>control-point codes: %1</translation>
    </message>
    <message>
        <source>Dependem dele registros de outras rotinas do sistema.</source>
        <translation>Records of other parts of the system depend on it.</translation>
    </message>
    <message>
        <source>Dependem dele: %1.</source>
        <translation>Depending on it: %1.</translation>
    </message>
    <message>
        <source>Para retirar de uso um destino ou uma procedência, altere-o, desmarque &quot;Ativo&quot; e grave.</source>
        <translation>To retire a destination or an origin, alter it, untick &quot;Active&quot; and save.</translation>
    </message>
</context>
<context>
    <name>TF_DestinoAbateDetalhe</name>
    <message>
        <source>Os dados de um destino ou de uma procedência: o cabeçalho (sigla, descrição, tipo, ativo) e as páginas abaixo dele. As páginas mostradas dependem do tipo.</source>
        <translation>The data of a destination or an origin: the header (code, description, type, active) and the pages below it. The pages shown depend on the type.</translation>
    </message>
    <message>
        <source>Como os animais são classificados no abate.</source>
        <translation>How the animals are classified at slaughter.</translation>
    </message>
    <message>
        <source>Procedências: a tabela de classificação de carcaças por idade, sexo e peso.</source>
        <translation>Origins: the carcass classification table by age, sex and weight.</translation>
    </message>
    <message>
        <source>O modelo de rastreabilidade, o pH aceito, os lotes, as exigências da desossa e a produção bloqueada.</source>
        <translation>The traceability model, the accepted pH, the lots, the boning requirements and blocked production.</translation>
    </message>
    <message>
        <source>Destinos: as procedências que o destino aceita.</source>
        <translation>Destinations: the origins the destination accepts.</translation>
    </message>
    <message>
        <source>Procedências: os códigos de ponto de controle de rastreabilidade; o seu histórico em &quot;%1&quot;.</source>
        <translation>Origins: the traceability control-point codes; their history in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Destinos: os países para os quais o destino exporta.</source>
        <translation>Destinations: the countries the destination exports to.</translation>
    </message>
    <message>
        <source>Destinos: o controle de contra marca, com o volume e o peso máximos.</source>
        <translation>Destinations: the shipping-mark control, with the maximum volume and weight.</translation>
    </message>
    <message>
        <source>Nos campos com botão de pesquisa (Layout, Motivo, Setor Responsável): abre a pesquisa.</source>
        <translation>In the fields with a search button (Layout, Reason, Responsible Sector): opens the search.</translation>
    </message>
    <message>
        <source>Abre o histórico do registro gravado: quem alterou o quê, e quando.</source>
        <translation>Opens the saved record&apos;s history: who changed what, and when.</translation>
    </message>
    <message>
        <source>Destino Detalhe</source>
        <translation>Destination Detail</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Mercado Interno</source>
        <translation>Domestic Market</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Rastreabilidade &amp;Abate</source>
        <translation>Slaughter &amp;Traceability</translation>
    </message>
    <message>
        <source>Rastreabilidade &amp;Desossa</source>
        <translation>&amp;Boning Traceability</translation>
    </message>
    <message>
        <source>&amp;Habilitações Permitidas</source>
        <translation>&amp;Allowed Origins</translation>
    </message>
    <message>
        <source>&amp;Ponto de Controle 1</source>
        <translation>Control &amp;Point 1</translation>
    </message>
    <message>
        <source>País&amp;es</source>
        <translation>&amp;Countries</translation>
    </message>
    <message>
        <source>&amp;Contra Marca (Shipping Mark)</source>
        <translation>Shipping &amp;Mark</translation>
    </message>
    <message>
        <source>Ge&amp;ral</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>Classificação Chile</source>
        <translation>Chile Classification</translation>
    </message>
    <message>
        <source>Classificação Ch&amp;ile</source>
        <translation>C&amp;hile Classification</translation>
    </message>
    <message>
        <source>Classificar Animal quando Brinco diferente de D.I.A.</source>
        <translation>Classify the animal when its ear tag differs from the D.I.A.</translation>
    </message>
    <message>
        <source>Utiliza Cronologia</source>
        <translation>Uses Chronology</translation>
    </message>
    <message>
        <source>Forma Classificação</source>
        <translation>Classification Source</translation>
    </message>
    <message>
        <source>Validar Sexo das Carcaças na Entrada do Quarteio</source>
        <translation>Check the carcass sex at the quartering entrance</translation>
    </message>
    <message>
        <source>Exige Conferência de Assinatura na Documentação Apresentada no Recebimento dos Animais</source>
        <translation>Requires signature checking on the documents presented at animal reception</translation>
    </message>
    <message>
        <source>Rebaixar Procedência do Lote Automaticamente</source>
        <translation>Downgrade the lot origin automatically</translation>
    </message>
    <message>
        <source>Utilizar Classificação Chile</source>
        <translation>Use Chile Classification</translation>
    </message>
    <message>
        <source>Modelo de Rastreabilidade</source>
        <translation>Traceability Model</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Desclassifica pH</source>
        <translation>Declassify by pH</translation>
    </message>
    <message>
        <source>Faixas Aceitas</source>
        <translation>Accepted Ranges</translation>
    </message>
    <message>
        <source>Câmara Maturada</source>
        <translation>Maturation Chamber</translation>
    </message>
    <message>
        <source>Câmara Sem Maturação</source>
        <translation>Chamber without Maturation</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Utiliza Controle de Separação por Lote</source>
        <translation>Uses lot separation control</translation>
    </message>
    <message>
        <source>Qtde Máxima por Lote</source>
        <translation>Max. Quantity per Lot</translation>
    </message>
    <message>
        <source>KG</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>Conforme Programado por O.P</source>
        <translation>As scheduled by the P.O.</translation>
    </message>
    <message>
        <source>Formatação Lote</source>
        <translation>Lot Format</translation>
    </message>
    <message>
        <source>Tempo Parada</source>
        <translation>Stop Time</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Coleta</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <source>Realiza Coleta Amostra</source>
        <translation>Collects Samples</translation>
    </message>
    <message>
        <source>1º Caixa do Lote</source>
        <translation>1st Box of the Lot</translation>
    </message>
    <message>
        <source>Caixas Aleatórias</source>
        <translation>Random Boxes</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Última Caixa do Lote</source>
        <translation>Last Box of the Lot</translation>
    </message>
    <message>
        <source>Exigências</source>
        <translation>Requirements</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>PH</source>
        <translation>PH</translation>
    </message>
    <message>
        <source>Tempo de Maturação da Carcaça</source>
        <translation>Carcass Maturation Time</translation>
    </message>
    <message>
        <source>Horas</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Classificado Abate</source>
        <translation>Classified at Slaughter</translation>
    </message>
    <message>
        <source>Imprime Etiqueta na Desossa</source>
        <translation>Prints a Label at Boning</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Controle de Peças Produzidas em Relação a Entrada de Matéria Prima</source>
        <translation>Control of pieces produced against raw material received</translation>
    </message>
    <message>
        <source>Data Produção igual Data Abate</source>
        <translation>Production Date equals Slaughter Date</translation>
    </message>
    <message>
        <source>Imprimir Lote Abate na Etiqueta Testeira</source>
        <translation>Print the Slaughter Lot on the Testeira Label</translation>
    </message>
    <message>
        <source>Exige Conferência de Etiqueta Interna na Embalagem Secundária</source>
        <translation>Requires checking the inner label on the secondary packaging</translation>
    </message>
    <message>
        <source>Cronologia (meses)</source>
        <translation>Chronology (months)</translation>
    </message>
    <message>
        <source>Início Faixa</source>
        <translation>Range Start</translation>
    </message>
    <message>
        <source>Fim Faixa</source>
        <translation>Range End</translation>
    </message>
    <message>
        <source>Motivo Desclassificação</source>
        <translation>Declassification Reason</translation>
    </message>
    <message>
        <source>Texto Adicional Etiqueta</source>
        <translation>Additional Label Text</translation>
    </message>
    <message>
        <source>Gerar Produção Bloqueada</source>
        <translation>Generate Blocked Production</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Responsible Sector</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Exige</source>
        <translation>Requires</translation>
    </message>
    <message>
        <source>Classificações Permitidas</source>
        <translation>Allowed Classes</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Operação não permitida! País %1 vinculado ao Destino %2</source>
        <translation>Operation not allowed! Country %1 is linked to Destination %2</translation>
    </message>
    <message>
        <source>Vinculado</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Peso Inicial</source>
        <translation>Initial Weight</translation>
    </message>
    <message>
        <source>Peso Final</source>
        <translation>Final Weight</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Exige o Controle de Contra Marca</source>
        <translation>Requires Shipping Mark Control</translation>
    </message>
    <message>
        <source>Volume Máximo</source>
        <translation>Maximum Volume</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Maximum Weight</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Pesquisar (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <source>&amp;Log Ponto Controle</source>
        <translation>Control Point &amp;Log</translation>
    </message>
    <message>
        <source>Log Ponto Controle 1</source>
        <translation>Control Point 1 Log</translation>
    </message>
    <message>
        <source>Motivo desclassificação inválido ou não esta ativo no Sistema!</source>
        <translation>Declassification reason invalid or not active in the system!</translation>
    </message>
    <message>
        <source>Atenção! Hora Inválida. Por favor verifique.</source>
        <translation>Attention! Invalid time. Please check.</translation>
    </message>
    <message>
        <source>Existem relacionamentos de Procedências para o Destino</source>
        <translation>There are origin links for the destination</translation>
    </message>
    <message>
        <source>Deseja remover esses relacionamentos para continuar?</source>
        <translation>Do you want to remove these links to continue?</translation>
    </message>
    <message>
        <source>Os países podem ser marcados depois que o destino for gravado (&quot;Grava&quot;).</source>
        <translation>Countries can be ticked once the destination is saved (&quot;Save&quot;).</translation>
    </message>
    <message>
        <source>As classificações podem ser incluídas depois que a procedência for gravada (&quot;Grava&quot;).</source>
        <translation>Classifications can be added once the origin is saved (&quot;Save&quot;).</translation>
    </message>
    <message>
        <source>Os códigos do ponto de controle são criados quando a procedência é gravada (&quot;Grava&quot;).</source>
        <translation>The control-point codes are created when the origin is saved (&quot;Save&quot;).</translation>
    </message>
    <message>
        <source>His&amp;tórico</source>
        <translation>H&amp;istory</translation>
    </message>
    <message>
        <source>Quem alterou o quê neste registro e quando (Ctrl+H)</source>
        <translation>Who changed what on this record and when (Ctrl+H)</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
</context>
</TS>
