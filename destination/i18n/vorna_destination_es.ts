<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_DestinoAbate</name>
    <message>
        <source>O cadastro dos destinos de abate e das procedências dos animais. Escolha um para ver ou alterar os seus dados; um registro que não se usa mais é inativado desmarcando &quot;Ativo&quot;.</source>
        <translation>El registro de los destinos de faena y de las procedencias de los animales. Elija uno para ver o modificar sus datos; un registro que ya no se usa se inactiva desmarcando &quot;Activo&quot;.</translation>
    </message>
    <message>
        <source>Lista os destinos, as procedências ou ambos.</source>
        <translation>Lista los destinos, las procedencias o ambos.</translation>
    </message>
    <message>
        <source>Lista os registros ativos ou os inativos.</source>
        <translation>Lista los registros activos o los inactivos.</translation>
    </message>
    <message>
        <source>O Layout para etiqueta não foi informado! Por favor, verifique! </source>
        <translation>¡No se informó el diseño de la etiqueta! Por favor, verifique. </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>El diseño (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo. Por favor, verifique. </translation>
    </message>
    <message>
        <source>Faixa de Meses da Exigência "Cronologia" inválida !!!</source>
        <translation>¡Rango de meses de la exigencia "Cronología" inválido!</translation>
    </message>
    <message>
        <source>Informe algum mês Final maior do que o Inicial.</source>
        <translation>Informe un mes final mayor que el inicial.</translation>
    </message>
    <message>
        <source>É Necessário informar o Motivo de Desclassificação da Cronologia.</source>
        <translation>Es necesario informar el motivo de desclasificación de la cronología.</translation>
    </message>
    <message>
        <source>É Necessário informar o campo Prioridade da Procedência!</source>
        <translation>¡Es necesario informar el campo Prioridad de la procedencia!</translation>
    </message>
    <message>
        <source>É Necessário informar o campo Classificação da Procedência!</source>
        <translation>¡Es necesario informar el campo Clasificación de la procedencia!</translation>
    </message>
    <message>
        <source>Atenção! Já possui uma Procedencia ativa com a mesma classificação, (</source>
        <translation>¡Atención! Ya existe una procedencia activa con la misma clasificación, (</translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar o Volume Máximo (Contra Marca)</source>
        <translation>¡Atención! Es necesario informar el volumen máximo (contramarca)</translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar o Peso Máximo (Contra Marca)</source>
        <translation>¡Atención! Es necesario informar el peso máximo (contramarca)</translation>
    </message>
    <message>
        <source>Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Setor Responsável.</source>
        <translation>¡Atención! Está seleccionado Generar producción bloqueada y no se informó el sector responsable.</translation>
    </message>
    <message>
        <source>Setor Responsável inválido ou não esta ativo no Sistema!</source>
        <translation>¡Sector responsable inválido o inactivo en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Motivo.</source>
        <translation>¡Atención! Está seleccionado Generar producción bloqueada y no se informó el motivo.</translation>
    </message>
    <message>
        <source>Motivo Bloqueio inválido ou não esta ativo no Sistema!</source>
        <translation>¡Motivo de bloqueo inválido o inactivo en el sistema!</translation>
    </message>
    <message>
        <source>Informe a Classificação Chile!</source>
        <translation>¡Informe la clasificación Chile!</translation>
    </message>
    <message>
        <source>Problemas ao salvar procedências do Destino Abate.</source>
        <translation>Problemas al grabar las procedencias del destino de faena.</translation>
    </message>
    <message>
        <source>Atenção! Caracter na posição </source>
        <translation>¡Atención! Carácter en la posición </translation>
    </message>
    <message>
        <source> inválido, é necessário informar ";" </source>
        <translation> inválido, es necesario informar ";" </translation>
    </message>
    <message>
        <source> inválido, é necessário informar os Valores "V;C;U;O;N"</source>
        <translation> inválido, es necesario informar los valores "V;C;U;O;N"</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Usuário Inativação</source>
        <translation>Usuario inactivación</translation>
    </message>
    <message>
        <source>Data Inativação</source>
        <translation>Fecha inactivación</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>É necessário informar o campo &quot;%1&quot;.</source>
        <translation>Es necesario informar el campo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Já existe outro registro ativo do mesmo tipo com a Sigla &quot;%1&quot; (%2).</source>
        <translation>Ya existe otro registro activo del mismo tipo con la Sigla &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Deseja gravar assim mesmo?</source>
        <translation>¿Desea grabarlo de todos modos?</translation>
    </message>
    <message>
        <source>Uma procedência da lista não existe mais: foi excluída por outro usuário. A lista foi lida novamente, com as suas marcações nas procedências que continuam; grave de novo para concluir.</source>
        <translation>Una procedencia de la lista ya no existe: otro usuario la borró. La lista se leyó de nuevo, con sus marcas en las procedencias que siguen; grabe otra vez para concluir.</translation>
    </message>
    <message>
        <source>países atendidos: %1</source>
        <translation>países atendidos: %1</translation>
    </message>
    <message>
        <source>destinos que aceitam esta procedência: %1</source>
        <translation>destinos que aceptan esta procedencia: %1</translation>
    </message>
    <message>
        <source>classificações Chile: %1</source>
        <translation>clasificaciones Chile: %1</translation>
    </message>
    <message>
        <source>códigos de ponto de controle: %1 (os que o sistema cria para toda procedência)</source>
        <translation>códigos de punto de control: %1 (los que el sistema crea para toda procedencia)</translation>
    </message>
    <message>
        <source>códigos de ponto de controle: %1</source>
        <translation>códigos de punto de control: %1</translation>
    </message>
    <message>
        <source>Dependem dele registros de outras rotinas do sistema.</source>
        <translation>Dependen de él registros de otras rutinas del sistema.</translation>
    </message>
    <message>
        <source>Dependem dele: %1.</source>
        <translation>Dependen de él: %1.</translation>
    </message>
    <message>
        <source>Para retirar de uso um destino ou uma procedência, altere-o, desmarque &quot;Ativo&quot; e grave.</source>
        <translation>Para retirar de uso un destino o una procedencia, modifíquelo, desmarque &quot;Activo&quot; y guarde.</translation>
    </message>
</context>
<context>
    <name>TF_DestinoAbateDetalhe</name>
    <message>
        <source>Os dados de um destino ou de uma procedência: o cabeçalho (sigla, descrição, tipo, ativo) e as páginas abaixo dele. As páginas mostradas dependem do tipo.</source>
        <translation>Los datos de un destino o de una procedencia: el encabezado (sigla, descripción, tipo, activo) y las páginas debajo de él. Las páginas mostradas dependen del tipo.</translation>
    </message>
    <message>
        <source>Como os animais são classificados no abate.</source>
        <translation>Cómo se clasifican los animales en la faena.</translation>
    </message>
    <message>
        <source>Procedências: a tabela de classificação de carcaças por idade, sexo e peso.</source>
        <translation>Procedencias: la tabla de clasificación de canales por edad, sexo y peso.</translation>
    </message>
    <message>
        <source>O modelo de rastreabilidade, o pH aceito, os lotes, as exigências da desossa e a produção bloqueada.</source>
        <translation>El modelo de trazabilidad, el pH aceptado, los lotes, las exigencias de la despostada y la producción bloqueada.</translation>
    </message>
    <message>
        <source>Destinos: as procedências que o destino aceita.</source>
        <translation>Destinos: las procedencias que el destino acepta.</translation>
    </message>
    <message>
        <source>Procedências: os códigos de ponto de controle de rastreabilidade; o seu histórico em &quot;%1&quot;.</source>
        <translation>Procedencias: los códigos de punto de control de trazabilidad; su historial en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Destinos: os países para os quais o destino exporta.</source>
        <translation>Destinos: los países a los que el destino exporta.</translation>
    </message>
    <message>
        <source>Destinos: o controle de contra marca, com o volume e o peso máximos.</source>
        <translation>Destinos: el control de contramarca, con el volumen y el peso máximos.</translation>
    </message>
    <message>
        <source>Nos campos com botão de pesquisa (Layout, Motivo, Setor Responsável): abre a pesquisa.</source>
        <translation>En los campos con botón de búsqueda (Layout, Motivo, Sector responsable): abre la búsqueda.</translation>
    </message>
    <message>
        <source>Abre o histórico do registro gravado: quem alterou o quê, e quando.</source>
        <translation>Abre el historial del registro guardado: quién cambió qué, y cuándo.</translation>
    </message>
    <message>
        <source>Destino Detalhe</source>
        <translation>Destino - Detalle</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Mercado Interno</source>
        <translation>Mercado interno</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Rastreabilidade &amp;Abate</source>
        <translation>Trazabilidad &amp;faena</translation>
    </message>
    <message>
        <source>Rastreabilidade &amp;Desossa</source>
        <translation>Trazabilidad &amp;despostada</translation>
    </message>
    <message>
        <source>&amp;Habilitações Permitidas</source>
        <translation>&amp;Habilitaciones permitidas</translation>
    </message>
    <message>
        <source>&amp;Ponto de Controle 1</source>
        <translation>&amp;Punto de control 1</translation>
    </message>
    <message>
        <source>País&amp;es</source>
        <translation>País&amp;es</translation>
    </message>
    <message>
        <source>&amp;Contra Marca (Shipping Mark)</source>
        <translation>&amp;Contramarca (Shipping Mark)</translation>
    </message>
    <message>
        <source>Ge&amp;ral</source>
        <translation>Gene&amp;ral</translation>
    </message>
    <message>
        <source>Classificação Chile</source>
        <translation>Clasificación Chile</translation>
    </message>
    <message>
        <source>Classificação Ch&amp;ile</source>
        <translation>Clasificación Ch&amp;ile</translation>
    </message>
    <message>
        <source>Classificar Animal quando Brinco diferente de D.I.A.</source>
        <translation>Clasificar animal cuando la caravana difiere del D.I.A.</translation>
    </message>
    <message>
        <source>Utiliza Cronologia</source>
        <translation>Utiliza cronología</translation>
    </message>
    <message>
        <source>Forma Classificação</source>
        <translation>Forma de clasificación</translation>
    </message>
    <message>
        <source>Validar Sexo das Carcaças na Entrada do Quarteio</source>
        <translation>Validar sexo de las canales en la entrada del cuarteo</translation>
    </message>
    <message>
        <source>Exige Conferência de Assinatura na Documentação Apresentada no Recebimento dos Animais</source>
        <translation>Exige verificación de firmas en la documentación presentada en la recepción de los animales</translation>
    </message>
    <message>
        <source>Rebaixar Procedência do Lote Automaticamente</source>
        <translation>Rebajar la procedencia del lote automáticamente</translation>
    </message>
    <message>
        <source>Utilizar Classificação Chile</source>
        <translation>Utilizar clasificación Chile</translation>
    </message>
    <message>
        <source>Modelo de Rastreabilidade</source>
        <translation>Modelo de trazabilidad</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Desclassifica pH</source>
        <translation>Desclasifica pH</translation>
    </message>
    <message>
        <source>Faixas Aceitas</source>
        <translation>Rangos aceptados</translation>
    </message>
    <message>
        <source>Câmara Maturada</source>
        <translation>Cámara de maduración</translation>
    </message>
    <message>
        <source>Câmara Sem Maturação</source>
        <translation>Cámara sin maduración</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Utiliza Controle de Separação por Lote</source>
        <translation>Utiliza control de separación por lote</translation>
    </message>
    <message>
        <source>Qtde Máxima por Lote</source>
        <translation>Cant. máxima por lote</translation>
    </message>
    <message>
        <source>KG</source>
        <translation>KG</translation>
    </message>
    <message>
        <source>Conforme Programado por O.P</source>
        <translation>Según lo programado por O.P.</translation>
    </message>
    <message>
        <source>Formatação Lote</source>
        <translation>Formato del lote</translation>
    </message>
    <message>
        <source>Tempo Parada</source>
        <translation>Tiempo de parada</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Coleta</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <source>Realiza Coleta Amostra</source>
        <translation>Realiza muestreo</translation>
    </message>
    <message>
        <source>1º Caixa do Lote</source>
        <translation>1ª caja del lote</translation>
    </message>
    <message>
        <source>Caixas Aleatórias</source>
        <translation>Cajas aleatorias</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Última Caixa do Lote</source>
        <translation>Última caja del lote</translation>
    </message>
    <message>
        <source>Exigências</source>
        <translation>Exigencias</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <source>PH</source>
        <translation>PH</translation>
    </message>
    <message>
        <source>Tempo de Maturação da Carcaça</source>
        <translation>Tiempo de maduración de la canal</translation>
    </message>
    <message>
        <source>Horas</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Classificado Abate</source>
        <translation>Clasificado en faena</translation>
    </message>
    <message>
        <source>Imprime Etiqueta na Desossa</source>
        <translation>Imprime etiqueta en la despostada</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Controle de Peças Produzidas em Relação a Entrada de Matéria Prima</source>
        <translation>Control de piezas producidas en relación con la materia prima recibida</translation>
    </message>
    <message>
        <source>Data Produção igual Data Abate</source>
        <translation>Fecha de producción igual a fecha de faena</translation>
    </message>
    <message>
        <source>Imprimir Lote Abate na Etiqueta Testeira</source>
        <translation>Imprimir lote de faena en la etiqueta testera</translation>
    </message>
    <message>
        <source>Exige Conferência de Etiqueta Interna na Embalagem Secundária</source>
        <translation>Exige verificación de la etiqueta interna en el embalaje secundario</translation>
    </message>
    <message>
        <source>Cronologia (meses)</source>
        <translation>Cronología (meses)</translation>
    </message>
    <message>
        <source>Início Faixa</source>
        <translation>Inicio del rango</translation>
    </message>
    <message>
        <source>Fim Faixa</source>
        <translation>Fin del rango</translation>
    </message>
    <message>
        <source>Motivo Desclassificação</source>
        <translation>Motivo de desclasificación</translation>
    </message>
    <message>
        <source>Texto Adicional Etiqueta</source>
        <translation>Texto adicional de la etiqueta</translation>
    </message>
    <message>
        <source>Gerar Produção Bloqueada</source>
        <translation>Generar producción bloqueada</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Sector responsable</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Exige</source>
        <translation>Exige</translation>
    </message>
    <message>
        <source>Classificações Permitidas</source>
        <translation>Clasificaciones permitidas</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Operação não permitida! País %1 vinculado ao Destino %2</source>
        <translation>¡Operación no permitida! País %1 vinculado al Destino %2</translation>
    </message>
    <message>
        <source>Vinculado</source>
        <translation>Vinculado</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Peso Inicial</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <source>Peso Final</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Exige o Controle de Contra Marca</source>
        <translation>Exige el control de contramarca</translation>
    </message>
    <message>
        <source>Volume Máximo</source>
        <translation>Volumen máximo</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Peso máximo</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Pesquisar (F3)</source>
        <translation>Buscar (F3)</translation>
    </message>
    <message>
        <source>&amp;Log Ponto Controle</source>
        <translation>&amp;Log punto control</translation>
    </message>
    <message>
        <source>Log Ponto Controle 1</source>
        <translation>Log punto de control 1</translation>
    </message>
    <message>
        <source>Motivo desclassificação inválido ou não esta ativo no Sistema!</source>
        <translation>¡Motivo de desclasificación inválido o inactivo en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! Hora Inválida. Por favor verifique.</source>
        <translation>¡Atención! Hora inválida. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Existem relacionamentos de Procedências para o Destino</source>
        <translation>Existen relaciones de procedencias para el destino</translation>
    </message>
    <message>
        <source>Deseja remover esses relacionamentos para continuar?</source>
        <translation>¿Desea eliminar esas relaciones para continuar?</translation>
    </message>
    <message>
        <source>Os países podem ser marcados depois que o destino for gravado (&quot;Grava&quot;).</source>
        <translation>Los países pueden marcarse después de grabar el destino (&quot;Graba&quot;).</translation>
    </message>
    <message>
        <source>As classificações podem ser incluídas depois que a procedência for gravada (&quot;Grava&quot;).</source>
        <translation>Las clasificaciones pueden incluirse después de grabar la procedencia (&quot;Graba&quot;).</translation>
    </message>
    <message>
        <source>Os códigos do ponto de controle são criados quando a procedência é gravada (&quot;Grava&quot;).</source>
        <translation>Los códigos del punto de control se crean al grabar la procedencia (&quot;Graba&quot;).</translation>
    </message>
    <message>
        <source>His&amp;tórico</source>
        <translation>His&amp;torial</translation>
    </message>
    <message>
        <source>Quem alterou o quê neste registro e quando (Ctrl+H)</source>
        <translation>Quién cambió qué en este registro y cuándo (Ctrl+H)</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
</context>
</TS>
