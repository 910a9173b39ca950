<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>vorna::framework::Ajuda</name>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ajuda: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Partes da tela</source>
        <translation>Partes de la pantalla</translation>
    </message>
    <message>
        <source>Teclas</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Lista os registros: escolha um para alterá-lo ou excluí-lo, ou imprima a listagem.</source>
        <translation>Lista los registros: elija uno para modificarlo o eliminarlo, o imprima el listado.</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Grilla</translation>
    </message>
    <message>
        <source>Os registros listados. Um clique no título de uma coluna ordena por ela; um segundo clique inverte a ordem.</source>
        <translation>Los registros listados. Un clic en el título de una columna ordena por ella; un segundo clic invierte el orden.</translation>
    </message>
    <message>
        <source>Rodapé</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Quantos registros estão listados e se um filtro está ativo.</source>
        <translation>Cuántos registros están listados y si hay un filtro activo.</translation>
    </message>
    <message>
        <source>Menu do botão direito</source>
        <translation>Menú del botón derecho</translation>
    </message>
    <message>
        <source>Os comandos da tela. &quot;Restaurar o padrão da tela&quot; esquece as larguras, a ordem, o filtro e os tamanhos de janela guardados.</source>
        <translation>Los comandos de la pantalla. &quot;Restaurar el diseño original de la pantalla&quot; olvida los anchos, el orden, el filtro y los tamaños de ventana guardados.</translation>
    </message>
    <message>
        <source>Novo registro.</source>
        <translation>Nuevo registro.</translation>
    </message>
    <message>
        <source>Altera o registro selecionado (também com um duplo clique).</source>
        <translation>Modifica el registro seleccionado (también con un doble clic).</translation>
    </message>
    <message>
        <source>Exclui o registro selecionado.</source>
        <translation>Elimina el registro seleccionado.</translation>
    </message>
    <message>
        <source>Abre o filtro.</source>
        <translation>Abre el filtro.</translation>
    </message>
    <message>
        <source>Limpa o filtro e lista todos os registros.</source>
        <translation>Limpia el filtro y lista todos los registros.</translation>
    </message>
    <message>
        <source>Imprime a listagem.</source>
        <translation>Imprime el listado.</translation>
    </message>
    <message>
        <source>Letras na grade</source>
        <translation>Letras en la grilla</translation>
    </message>
    <message>
        <source>Vai ao próximo registro cuja coluna ordenada começa com o que foi digitado.</source>
        <translation>Va al siguiente registro cuya columna ordenada empieza con lo que se escribió.</translation>
    </message>
    <message>
        <source>Alt+letra sublinhada</source>
        <translation>Alt+letra subrayada</translation>
    </message>
    <message>
        <source>O botão dessa letra.</source>
        <translation>El botón de esa letra.</translation>
    </message>
    <message>
        <source>Fecha a tela.</source>
        <translation>Cierra la pantalla.</translation>
    </message>
    <message>
        <source>Mostra e edita um registro da lista.</source>
        <translation>Muestra y edita un registro de la lista.</translation>
    </message>
    <message>
        <source>Grava o registro e fecha a tela.</source>
        <translation>Graba el registro y cierra la pantalla.</translation>
    </message>
    <message>
        <source>Grava o registro e começa um novo.</source>
        <translation>Graba el registro y empieza uno nuevo.</translation>
    </message>
    <message>
        <source>Fecha a tela; havendo alterações, pergunta se devem ser gravadas. Na célula de uma grade, desfaz só a edição da célula.</source>
        <translation>Cierra la pantalla; si hay cambios, pregunta si deben grabarse. En la celda de una grilla, deshace solo la edición de la celda.</translation>
    </message>
    <message>
        <source>Passa ao campo seguinte.</source>
        <translation>Pasa al campo siguiente.</translation>
    </message>
    <message>
        <source>Próxima página.</source>
        <translation>Página siguiente.</translation>
    </message>
    <message>
        <source>Página anterior.</source>
        <translation>Página anterior.</translation>
    </message>
    <message>
        <source>Abre a página ou vai ao campo dessa letra, de qualquer campo.</source>
        <translation>Abre la página o va al campo de esa letra, desde cualquier campo.</translation>
    </message>
    <message>
        <source>Escolhe os registros que a lista mostra. Cada critério compara um campo com um valor; os critérios se ligam por E ou OU.</source>
        <translation>Elige los registros que muestra la lista. Cada criterio compara un campo con un valor; los criterios se unen con Y u O.</translation>
    </message>
    <message>
        <source>Critérios</source>
        <translation>Criterios</translation>
    </message>
    <message>
        <source>Uma linha por critério: o campo, o operador e o valor (entre dois valores, os dois).</source>
        <translation>Una línea por criterio: el campo, el operador y el valor (entre dos valores, los dos).</translation>
    </message>
    <message>
        <source>Novo critério abaixo do atual.</source>
        <translation>Nuevo criterio debajo del actual.</translation>
    </message>
    <message>
        <source>Exclui o critério atual.</source>
        <translation>Elimina el criterio actual.</translation>
    </message>
    <message>
        <source>Setas para cima e para baixo</source>
        <translation>Flechas arriba y abajo</translation>
    </message>
    <message>
        <source>No valor: o critério anterior ou o seguinte; abaixo do último, um novo.</source>
        <translation>En el valor: el criterio anterior o el siguiente; debajo del último, uno nuevo.</translation>
    </message>
    <message>
        <source>Aplica o filtro (OK).</source>
        <translation>Aplica el filtro (OK).</translation>
    </message>
    <message>
        <source>Fecha sem mudar o filtro.</source>
        <translation>Cierra sin cambiar el filtro.</translation>
    </message>
    <message>
        <source>Procura um registro para o campo: escolha a coluna e o operador, digite o valor e procure; escolha a linha e confirme.</source>
        <translation>Busca un registro para el campo: elija la columna y el operador, escriba el valor y busque; elija la línea y confirme.</translation>
    </message>
    <message>
        <source>Maiúsculas, Minúsculas, Idêntico</source>
        <translation>Mayúsculas, Minúsculas, Idéntico</translation>
    </message>
    <message>
        <source>Como o valor digitado se compara ao texto da coluna.</source>
        <translation>Cómo se compara el valor escrito con el texto de la columna.</translation>
    </message>
    <message>
        <source>Os registros encontrados. Um clique no título de uma coluna ordena por ela.</source>
        <translation>Los registros encontrados. Un clic en el título de una columna ordena por ella.</translation>
    </message>
    <message>
        <source>Procura com o valor digitado.</source>
        <translation>Busca con el valor escrito.</translation>
    </message>
    <message>
        <source>No valor: procura. Na grade: escolhe o registro.</source>
        <translation>En el valor: busca. En la grilla: elige el registro.</translation>
    </message>
    <message>
        <source>Fecha sem escolher.</source>
        <translation>Cierra sin elegir.</translation>
    </message>
    <message>
        <source>O controle dessa letra.</source>
        <translation>El control de esa letra.</translation>
    </message>
</context>
</TS>
