<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>vorna::framework::Ajuda</name>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ajuda: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Partes da tela</source>
        <translation>Parts of the screen</translation>
    </message>
    <message>
        <source>Teclas</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Lista os registros: escolha um para alterá-lo ou excluí-lo, ou imprima a listagem.</source>
        <translation>Lists the records: choose one to change or delete it, or print the listing.</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Os registros listados. Um clique no título de uma coluna ordena por ela; um segundo clique inverte a ordem.</source>
        <translation>The records listed. A click on a column title sorts by that column; a second click reverses the order.</translation>
    </message>
    <message>
        <source>Rodapé</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Quantos registros estão listados e se um filtro está ativo.</source>
        <translation>How many records are listed and whether a filter is active.</translation>
    </message>
    <message>
        <source>Menu do botão direito</source>
        <translation>Right-click menu</translation>
    </message>
    <message>
        <source>Os comandos da tela. &quot;Restaurar o padrão da tela&quot; esquece as larguras, a ordem, o filtro e os tamanhos de janela guardados.</source>
        <translation>The screen's commands. &quot;Restore the screen's defaults&quot; forgets the saved widths, order, filter and window sizes.</translation>
    </message>
    <message>
        <source>Novo registro.</source>
        <translation>New record.</translation>
    </message>
    <message>
        <source>Altera o registro selecionado (também com um duplo clique).</source>
        <translation>Changes the selected record (a double click does too).</translation>
    </message>
    <message>
        <source>Exclui o registro selecionado.</source>
        <translation>Deletes the selected record.</translation>
    </message>
    <message>
        <source>Abre o filtro.</source>
        <translation>Opens the filter.</translation>
    </message>
    <message>
        <source>Limpa o filtro e lista todos os registros.</source>
        <translation>Clears the filter and lists every record.</translation>
    </message>
    <message>
        <source>Imprime a listagem.</source>
        <translation>Prints the listing.</translation>
    </message>
    <message>
        <source>Letras na grade</source>
        <translation>Letters in the grid</translation>
    </message>
    <message>
        <source>Vai ao próximo registro cuja coluna ordenada começa com o que foi digitado.</source>
        <translation>Goes to the next record whose sorted column starts with what was typed.</translation>
    </message>
    <message>
        <source>Alt+letra sublinhada</source>
        <translation>Alt+underlined letter</translation>
    </message>
    <message>
        <source>O botão dessa letra.</source>
        <translation>The button of that letter.</translation>
    </message>
    <message>
        <source>Fecha a tela.</source>
        <translation>Closes the screen.</translation>
    </message>
    <message>
        <source>Mostra e edita um registro da lista.</source>
        <translation>Shows and edits a record of the list.</translation>
    </message>
    <message>
        <source>Grava o registro e fecha a tela.</source>
        <translation>Saves the record and closes the screen.</translation>
    </message>
    <message>
        <source>Grava o registro e começa um novo.</source>
        <translation>Saves the record and starts a new one.</translation>
    </message>
    <message>
        <source>Fecha a tela; havendo alterações, pergunta se devem ser gravadas. Na célula de uma grade, desfaz só a edição da célula.</source>
        <translation>Closes the screen; when there are changes, asks whether to save them. In a grid's cell, undoes only that cell's edit.</translation>
    </message>
    <message>
        <source>Passa ao campo seguinte.</source>
        <translation>Moves to the next field.</translation>
    </message>
    <message>
        <source>Próxima página.</source>
        <translation>Next page.</translation>
    </message>
    <message>
        <source>Página anterior.</source>
        <translation>Previous page.</translation>
    </message>
    <message>
        <source>Abre a página ou vai ao campo dessa letra, de qualquer campo.</source>
        <translation>Opens the page or goes to the field of that letter, from any field.</translation>
    </message>
    <message>
        <source>Escolhe os registros que a lista mostra. Cada critério compara um campo com um valor; os critérios se ligam por E ou OU.</source>
        <translation>Chooses the records the list shows. Each criterion compares a field with a value; the criteria are joined by AND or OR.</translation>
    </message>
    <message>
        <source>Critérios</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Uma linha por critério: o campo, o operador e o valor (entre dois valores, os dois).</source>
        <translation>One line per criterion: the field, the operator and the value (between two values, both).</translation>
    </message>
    <message>
        <source>Novo critério abaixo do atual.</source>
        <translation>New criterion below the current one.</translation>
    </message>
    <message>
        <source>Exclui o critério atual.</source>
        <translation>Deletes the current criterion.</translation>
    </message>
    <message>
        <source>Setas para cima e para baixo</source>
        <translation>Up and down arrows</translation>
    </message>
    <message>
        <source>No valor: o critério anterior ou o seguinte; abaixo do último, um novo.</source>
        <translation>In the value: the previous or the next criterion; below the last one, a new one.</translation>
    </message>
    <message>
        <source>Aplica o filtro (OK).</source>
        <translation>Applies the filter (OK).</translation>
    </message>
    <message>
        <source>Fecha sem mudar o filtro.</source>
        <translation>Closes without changing the filter.</translation>
    </message>
    <message>
        <source>Procura um registro para o campo: escolha a coluna e o operador, digite o valor e procure; escolha a linha e confirme.</source>
        <translation>Finds a record for the field: choose the column and the operator, type the value and search; choose the line and confirm.</translation>
    </message>
    <message>
        <source>Maiúsculas, Minúsculas, Idêntico</source>
        <translation>Upper case, Lower case, Identical</translation>
    </message>
    <message>
        <source>Como o valor digitado se compara ao texto da coluna.</source>
        <translation>How the typed value is compared with the column's text.</translation>
    </message>
    <message>
        <source>Os registros encontrados. Um clique no título de uma coluna ordena por ela.</source>
        <translation>The records found. A click on a column title sorts by that column.</translation>
    </message>
    <message>
        <source>Procura com o valor digitado.</source>
        <translation>Searches with the typed value.</translation>
    </message>
    <message>
        <source>No valor: procura. Na grade: escolhe o registro.</source>
        <translation>In the value: searches. In the grid: chooses the record.</translation>
    </message>
    <message>
        <source>Fecha sem escolher.</source>
        <translation>Closes without choosing.</translation>
    </message>
    <message>
        <source>O controle dessa letra.</source>
        <translation>The control of that letter.</translation>
    </message>
</context>
</TS>
