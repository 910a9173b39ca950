<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_DestinoAbateDetalhe</name>
    <message>
        <source>Atenção! É Necessário informar a Idade! </source>
        <translation>Attention! The Age must be entered! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar a Classificação por Idade! </source>
        <translation>Attention! The Classification by Age must be entered! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar o Sexo! </source>
        <translation>Attention! The Sex must be entered! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar a Qualidade! </source>
        <translation>Attention! The Quality must be entered! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar a Classificação por Qualidade! </source>
        <translation>Attention! The Classification by Quality must be entered! </translation>
    </message>
    <message>
        <source>Atenção! Peso Inicial não pode ser Maior que o Final! </source>
        <translation>Attention! The Initial Weight cannot be Greater than the Final one! </translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar a Classificação do grupo Peso! </source>
        <translation>Attention! The Classification of the Weight group must be entered! </translation>
    </message>
    <message>
        <source>Atenção! Para que seja possível a classificação por faixa de peso, é necessário que o local de Impressão da Etiqueta da Rastreabilidade seja na Pesagem do Abate. Verifique nos Parâmetros de  Originação - Abate - Rastreabilidade - Ponto Controle - Classificação Final</source>
        <translation>Attention! For classification by weight band, the Traceability Label must be printed at the Slaughter Weighing. Check the Parameters of  Origination - Slaughter - Traceability - Control Point - Final Classification</translation>
    </message>
    <message>
        <source>Atenção! Idade e Sexo já parametrizado!</source>
        <translation>Attention! Age and Sex already configured!</translation>
    </message>
    <message>
        <source>Desejá excluir o Registro Selecionado?</source>
        <translation>Do you want to delete the Selected Record?</translation>
    </message>
    <message>
        <source>Idade não localizada no Sistema! </source>
        <translation>Age not found in the System! </translation>
    </message>
    <message>
        <source>Qualidade não localizada no Sistema! </source>
        <translation>Quality not found in the System! </translation>
    </message>
    <message>
        <source>&amp;Log Ponto Controle</source>
        <translation>&amp;Log Control Point</translation>
    </message>
    <message>
        <source>Log Ponto Controle 1</source>
        <translation>Control Point 1 Log</translation>
    </message>
    <message>
        <source>Inclui Classificação de Pesagem</source>
        <translation>Add Weighing Classification</translation>
    </message>
    <message>
        <source>Altera Classificação de Pesagem</source>
        <translation>Change Weighing Classification</translation>
    </message>
    <message>
        <source>Exclui Classificação de Pesagem</source>
        <translation>Delete Weighing Classification</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Descrição Sigla</source>
        <translation>Code Description</translation>
    </message>
    <message>
        <source>Inicial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Classificação por Idade e Sexo</source>
        <translation>Classification by Age and Sex</translation>
    </message>
    <message>
        <source>Classificação por Peso</source>
        <translation>Classification by Weight</translation>
    </message>
    <message>
        <source>Classificação por Qualidade</source>
        <translation>Classification by Quality</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Macho Inteiro</source>
        <translation>Intact Male</translation>
    </message>
    <message>
        <source>Macho Castrado</source>
        <translation>Castrated Male</translation>
    </message>
    <message>
        <source>Macho Castrado Quimicamente</source>
        <translation>Chemically Castrated Male</translation>
    </message>
    <message>
        <source>Habilitação</source>
        <translation>Origin</translation>
    </message>
</context>
<context>
    <name>TF_DestinoAbateDetalheLog</name>
    <message>
        <source>Log de Alteração das Siglas do Ponto de Controle 1</source>
        <translation>Change Log of the Control Point 1 Codes</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Data Alteração</source>
        <translation>Change Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Campo Alterado</source>
        <translation>Changed Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Antigo</source>
        <translation>Old Value</translation>
    </message>
    <message>
        <source>Valor Atual</source>
        <translation>Current Value</translation>
    </message>
    <message>
        <source>Procedência:</source>
        <translation>Origin:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
</context>
<context>
    <name>TF_DestinoAbateHistorico</name>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Visualiza, imprime ou salva o histórico</source>
        <translation>Preview, print or save the history</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Old Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
</context>
</TS>
