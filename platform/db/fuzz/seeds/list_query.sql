SELECT * FROM (SELECT d.*, decode(d.tipo_destino,'D','Destino','Procedência') descricao_tipo, md.descricao descricao_motivo, substr(vorna.converte_numero_em_horas(d.tempo_parada_lote), 1, 10) x FROM vorna_pec.destino_abate d, vorna_pec.motivo_desclassificacao md WHERE md.sigla(+) = d.motivo_desclass_cronologia AND d.ativo = :ativo AND D.tipo_destino = DECODE(:tipo , 0 , 'D' , 1 , 'P' ,D.tipo_destino ) ORDER BY d.prioridade)
/* Clausula WHERE */
WHERE "SIGLA" LIKE '%A%'
/* Clausula ORDER BY */
ORDER BY "DESCRICAO"