<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_DestinoAbateDetalhe</name>
    <message>
        <source>Atenção! É Necessário informar a Idade! </source>
        <translation>¡Atención! ¡Es necesario informar la Edad! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar a Classificação por Idade! </source>
        <translation>¡Atención! ¡Es necesario informar la Clasificación por Edad! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar o Sexo! </source>
        <translation>¡Atención! ¡Es necesario informar el Sexo! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar a Qualidade! </source>
        <translation>¡Atención! ¡Es necesario informar la Calidad! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar a Classificação por Qualidade! </source>
        <translation>¡Atención! ¡Es necesario informar la Clasificación por Calidad! </translation>
    </message>
    <message>
        <source>Atenção! Peso Inicial não pode ser Maior que o Final! </source>
        <translation>¡Atención! ¡El Peso Inicial no puede ser Mayor que el Final! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar a Classificação do grupo Peso! </source>
        <translation>¡Atención! ¡Es necesario informar la Clasificación del grupo Peso! </translation>
    </message>
    <message>
        <source>Atenção! Para que seja possível a classificação por faixa de peso, é necessário que o local de Impressão da Etiqueta da Rastreabilidade seja na Pesagem do Abate. Verifique nos Parâmetros de  Originação - Abate - Rastreabilidade - Ponto Controle - Classificação Final</source>
        <translation>¡Atención! Para que sea posible la clasificación por rango de peso, es necesario que el lugar de Impresión de la Etiqueta de Trazabilidad sea el Pesaje de la Faena. Verifique en los Parámetros de  Originación - Faena - Trazabilidad - Punto de Control - Clasificación Final</translation>
    </message>
    <message>
        <source>Atenção! Idade e Sexo já parametrizado!</source>
        <translation>¡Atención! ¡Edad y Sexo ya parametrizados!</translation>
    </message>
    <message>
        <source>Desejá excluir o Registro Selecionado?</source>
        <translation>¿Desea eliminar el Registro Seleccionado?</translation>
    </message>
    <message>
        <source>Idade não localizada no Sistema! </source>
        <translation>¡Edad no encontrada en el Sistema! </translation>
    </message>
    <message>
        <source>Qualidade não localizada no Sistema! </source>
        <translation>¡Calidad no encontrada en el Sistema! </translation>
    </message>
    <message>
        <source>&amp;Log Ponto Controle</source>
        <translation>&amp;Log Punto Control</translation>
    </message>
    <message>
        <source>Log Ponto Controle 1</source>
        <translation>Log Punto de Control 1</translation>
    </message>
    <message>
        <source>Inclui Classificação de Pesagem</source>
        <translation>Incluye Clasificación de Pesaje</translation>
    </message>
    <message>
        <source>Altera Classificação de Pesagem</source>
        <translation>Modifica Clasificación de Pesaje</translation>
    </message>
    <message>
        <source>Exclui Classificação de Pesagem</source>
        <translation>Elimina Clasificación de Pesaje</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Descrição Sigla</source>
        <translation>Descripción Sigla</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Classificação por Idade e Sexo</source>
        <translation>Clasificación por Edad y Sexo</translation>
    </message>
    <message>
        <source>Classificação por Peso</source>
        <translation>Clasificación por Peso</translation>
    </message>
    <message>
        <source>Classificação por Qualidade</source>
        <translation>Clasificación por Calidad</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Macho Inteiro</source>
        <translation>Macho Entero</translation>
    </message>
    <message>
        <source>Macho Castrado</source>
        <translation>Macho Castrado</translation>
    </message>
    <message>
        <source>Macho Castrado Quimicamente</source>
        <translation>Macho Castrado Químicamente</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Habilitación</translation>
    </message>
</context>
<context>
    <name>TF_DestinoAbateDetalheLog</name>
    <message>
        <source>Log de Alteração das Siglas do Ponto de Controle 1</source>
        <translation>Log de Cambios de las Siglas del Punto de Control 1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Data Alteração</source>
        <translation>Fecha Cambio</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Campo Alterado</source>
        <translation>Campo Cambiado</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Antigo</source>
        <translation>Valor Antiguo</translation>
    </message>
    <message>
        <source>Valor Atual</source>
        <translation>Valor Actual</translation>
    </message>
    <message>
        <source>Procedência:</source>
        <translation>Procedencia:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
</context>
<context>
    <name>TF_DestinoAbateHistorico</name>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Visualiza, imprime ou salva o histórico</source>
        <translation>Visualiza, imprime o guarda el historial</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
</context>
</TS>
