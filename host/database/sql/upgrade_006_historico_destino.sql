-- Upgrade step 6: the change log of the destination tables. Every change of a
-- destination, of its countries, of its accepted origins and of its Chile
-- classes is written to vorna.parametro_log, as the control-point identification
-- is, so that a destination's history reads from one table:
--   nome_tabela LIKE 'VORNA_PEC.DESTINO_ABATE%' AND (chave_tabela = 'ID_DESTINO_ABATE=42'
--                                                 OR chave_tabela LIKE 'ID_DESTINO_ABATE=42;%')
-- A destination: on insert each filled column, on update each changed one;
-- its delete is not logged (its links' deletes are). A country or an origin
-- link: its insert and its delete by the linked id; an origin link's options,
-- and a class's columns, by their own key after the destination's. Values are
-- text: numbers without trailing zeros, dates "YYYY-MM-DD HH24:MI:SS".
-- Rows written before this step have no history.

-- @sqlite
-- The engine's own LIKE keeps SQLite from reading an index for the pattern;
-- the key index serves the equality and the other readers by key.
CREATE INDEX "vorna.ix_parametro_log_chave" ON "vorna.parametro_log" (chave_tabela);

CREATE TRIGGER "vorna_pec.tg_destino_abate_log_ins"
AFTER INSERT ON "vorna_pec.destino_abate"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE', 'ID_DESTINO_ABATE=' || ora_to_char(new.id_destino_abate), c.column1, c.column2, c.column3
    FROM (VALUES ('ID_DESTINO_ABATE', NULL, ora_to_char(new.id_destino_abate)),
                ('SIGLA', NULL, new.sigla),
                ('DESCRICAO', NULL, new.descricao),
                ('CLASSIFICA_BRINCO_DIF_DIA', NULL, ora_to_char(new.classifica_brinco_dif_dia)),
                ('UTILIZA_CRONOLOGIA', NULL, ora_to_char(new.utiliza_cronologia)),
                ('FORMA_CLASSIFICACAO_CRONOLOGIA', NULL, new.forma_classificacao_cronologia),
                ('MODELO_RASTREABILIDADE', NULL, new.modelo_rastreabilidade),
                ('DATA_ABATE', NULL, ora_to_char(new.data_abate)),
                ('PH', NULL, ora_to_char(new.ph)),
                ('TEMPO_MATURACAO', NULL, ora_to_char(new.tempo_maturacao)),
                ('CLASSIFICADO_ABATE', NULL, ora_to_char(new.classificado_abate)),
                ('IMPRIME_ETIQUETA', NULL, ora_to_char(new.imprime_etiqueta)),
                ('QUANTIDADE_TEMPO', NULL, ora_to_char(new.quantidade_tempo)),
                ('LAYOUT_ETIQUETA', NULL, ora_to_char(new.layout_etiqueta)),
                ('UTILIZA_CONTROLE_PECA', NULL, ora_to_char(new.utiliza_controle_peca)),
                ('EXIGENCIA_CRONOLOGIA', NULL, ora_to_char(new.exigencia_cronologia)),
                ('MES_MININO_CRONOLOGIA', NULL, ora_to_char(new.mes_minino_cronologia)),
                ('MES_MAXIMO_CRONOLOGIA', NULL, ora_to_char(new.mes_maximo_cronologia)),
                ('CLASSIFICACAO_RASTREABILIDADE', NULL, new.classificacao_rastreabilidade),
                ('DESCLASSIFICA_PH', NULL, ora_to_char(new.desclassifica_ph)),
                ('LIMITE_PH', NULL, ora_to_char(new.limite_ph)),
                ('MINIMO_PH', NULL, ora_to_char(new.minimo_ph)),
                ('LIMITE_PH_MATURADO', NULL, ora_to_char(new.limite_ph_maturado)),
                ('MINIMO_PH_MATURADO', NULL, ora_to_char(new.minimo_ph_maturado)),
                ('MERCADO_INTERNO', NULL, ora_to_char(new.mercado_interno)),
                ('TIPO_DESTINO', NULL, new.tipo_destino),
                ('TEXTO_ADICIONAL', NULL, new.texto_adicional),
                ('DATA_PRODUCAO_DATA_ABATE', NULL, ora_to_char(new.data_producao_data_abate)),
                ('VALIDAR_SEXO_CARCACA_QUARTEIO', NULL, ora_to_char(new.validar_sexo_carcaca_quarteio)),
                ('PRIORIDADE', NULL, new.prioridade),
                ('LOTE_ABATE_TESTEIRA', NULL, ora_to_char(new.lote_abate_testeira)),
                ('EXIGE_CONFERENCIA_ASSINATURA', NULL, ora_to_char(new.exige_conferencia_assinatura)),
                ('ATIVO', NULL, ora_to_char(new.ativo)),
                ('USUARIO_DESATIVACAO', NULL, new.usuario_desativacao),
                ('DATA_DESATIVACAO', NULL, new.data_desativacao),
                ('MOTIVO_DESCLASS_CRONOLOGIA', NULL, new.motivo_desclass_cronologia),
                ('EXIGE_ETIQUETA_INTERNA', NULL, ora_to_char(new.exige_etiqueta_interna)),
                ('REBAIXA_PROCEDENCIA_LOTE_AUT', NULL, ora_to_char(new.rebaixa_procedencia_lote_aut)),
                ('RASTREADO', NULL, ora_to_char(new.rastreado)),
                ('UTILIZA_SEPARACAO_LOTE', NULL, ora_to_char(new.utiliza_separacao_lote)),
                ('QTDE_MAXIMA_KG_LOTE', NULL, ora_to_char(new.qtde_maxima_kg_lote)),
                ('FORMATACAO_LOTE', NULL, new.formatacao_lote),
                ('TEMPO_PARADA_LOTE', NULL, ora_to_char(new.tempo_parada_lote)),
                ('COLETA_PRIMEIRA_CAIXA_LOTE', NULL, ora_to_char(new.coleta_primeira_caixa_lote)),
                ('COLETA_ALEATORIA_CAIXA_LOTE', NULL, ora_to_char(new.coleta_aleatoria_caixa_lote)),
                ('QTDE_CAIXA_COLETA_LOTE', NULL, ora_to_char(new.qtde_caixa_coleta_lote)),
                ('COLETA_ULTIMA_CAIXA_LOTE', NULL, ora_to_char(new.coleta_ultima_caixa_lote)),
                ('UTILIZA_COLETA_LOTE', NULL, ora_to_char(new.utiliza_coleta_lote)),
                ('CONTROLE_LOTE_POR_OP', NULL, ora_to_char(new.controle_lote_por_op)),
                ('UTILIZA_CLASSIFICACAO_CHILE', NULL, ora_to_char(new.utiliza_classificacao_chile)),
                ('EXIGE_CONTROLE_CONTRA_MARCA', NULL, ora_to_char(new.exige_controle_contra_marca)),
                ('GERAR_PRODUCAO_BLOQUEADA', NULL, ora_to_char(new.gerar_producao_bloqueada)),
                ('ID_SETOR_INDUSTRIA', NULL, ora_to_char(new.id_setor_industria)),
                ('ID_MOTIVO_BLOQUEIO', NULL, ora_to_char(new.id_motivo_bloqueio)),
                ('OBSERVACAO_BLOQUEIO', NULL, new.observacao_bloqueio),
                ('VOLUME_MAXIMO_CONTRA_MARCA', NULL, ora_to_char(new.volume_maximo_contra_marca)),
                ('PESO_MAXIMO_CONTRA_MARCA', NULL, ora_to_char(new.peso_maximo_contra_marca))) c
   WHERE c.column3 IS NOT NULL;
END;
/

CREATE TRIGGER "vorna_pec.tg_destino_abate_log_upd"
AFTER UPDATE ON "vorna_pec.destino_abate"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE', 'ID_DESTINO_ABATE=' || ora_to_char(new.id_destino_abate), c.column1, c.column2, c.column3
    FROM (VALUES ('ID_DESTINO_ABATE', ora_to_char(old.id_destino_abate), ora_to_char(new.id_destino_abate)),
                ('SIGLA', old.sigla, new.sigla),
                ('DESCRICAO', old.descricao, new.descricao),
                ('CLASSIFICA_BRINCO_DIF_DIA', ora_to_char(old.classifica_brinco_dif_dia), ora_to_char(new.classifica_brinco_dif_dia)),
                ('UTILIZA_CRONOLOGIA', ora_to_char(old.utiliza_cronologia), ora_to_char(new.utiliza_cronologia)),
                ('FORMA_CLASSIFICACAO_CRONOLOGIA', old.forma_classificacao_cronologia, new.forma_classificacao_cronologia),
                ('MODELO_RASTREABILIDADE', old.modelo_rastreabilidade, new.modelo_rastreabilidade),
                ('DATA_ABATE', ora_to_char(old.data_abate), ora_to_char(new.data_abate)),
                ('PH', ora_to_char(old.ph), ora_to_char(new.ph)),
                ('TEMPO_MATURACAO', ora_to_char(old.tempo_maturacao), ora_to_char(new.tempo_maturacao)),
                ('CLASSIFICADO_ABATE', ora_to_char(old.classificado_abate), ora_to_char(new.classificado_abate)),
                ('IMPRIME_ETIQUETA', ora_to_char(old.imprime_etiqueta), ora_to_char(new.imprime_etiqueta)),
                ('QUANTIDADE_TEMPO', ora_to_char(old.quantidade_tempo), ora_to_char(new.quantidade_tempo)),
                ('LAYOUT_ETIQUETA', ora_to_char(old.layout_etiqueta), ora_to_char(new.layout_etiqueta)),
                ('UTILIZA_CONTROLE_PECA', ora_to_char(old.utiliza_controle_peca), ora_to_char(new.utiliza_controle_peca)),
                ('EXIGENCIA_CRONOLOGIA', ora_to_char(old.exigencia_cronologia), ora_to_char(new.exigencia_cronologia)),
                ('MES_MININO_CRONOLOGIA', ora_to_char(old.mes_minino_cronologia), ora_to_char(new.mes_minino_cronologia)),
                ('MES_MAXIMO_CRONOLOGIA', ora_to_char(old.mes_maximo_cronologia), ora_to_char(new.mes_maximo_cronologia)),
                ('CLASSIFICACAO_RASTREABILIDADE', old.classificacao_rastreabilidade, new.classificacao_rastreabilidade),
                ('DESCLASSIFICA_PH', ora_to_char(old.desclassifica_ph), ora_to_char(new.desclassifica_ph)),
                ('LIMITE_PH', ora_to_char(old.limite_ph), ora_to_char(new.limite_ph)),
                ('MINIMO_PH', ora_to_char(old.minimo_ph), ora_to_char(new.minimo_ph)),
                ('LIMITE_PH_MATURADO', ora_to_char(old.limite_ph_maturado), ora_to_char(new.limite_ph_maturado)),
                ('MINIMO_PH_MATURADO', ora_to_char(old.minimo_ph_maturado), ora_to_char(new.minimo_ph_maturado)),
                ('MERCADO_INTERNO', ora_to_char(old.mercado_interno), ora_to_char(new.mercado_interno)),
                ('TIPO_DESTINO', old.tipo_destino, new.tipo_destino),
                ('TEXTO_ADICIONAL', old.texto_adicional, new.texto_adicional),
                ('DATA_PRODUCAO_DATA_ABATE', ora_to_char(old.data_producao_data_abate), ora_to_char(new.data_producao_data_abate)),
                ('VALIDAR_SEXO_CARCACA_QUARTEIO', ora_to_char(old.validar_sexo_carcaca_quarteio), ora_to_char(new.validar_sexo_carcaca_quarteio)),
                ('PRIORIDADE', old.prioridade, new.prioridade),
                ('LOTE_ABATE_TESTEIRA', ora_to_char(old.lote_abate_testeira), ora_to_char(new.lote_abate_testeira)),
                ('EXIGE_CONFERENCIA_ASSINATURA', ora_to_char(old.exige_conferencia_assinatura), ora_to_char(new.exige_conferencia_assinatura)),
                ('ATIVO', ora_to_char(old.ativo), ora_to_char(new.ativo)),
                ('USUARIO_DESATIVACAO', old.usuario_desativacao, new.usuario_desativacao),
                ('DATA_DESATIVACAO', old.data_desativacao, new.data_desativacao),
                ('MOTIVO_DESCLASS_CRONOLOGIA', old.motivo_desclass_cronologia, new.motivo_desclass_cronologia),
                ('EXIGE_ETIQUETA_INTERNA', ora_to_char(old.exige_etiqueta_interna), ora_to_char(new.exige_etiqueta_interna)),
                ('REBAIXA_PROCEDENCIA_LOTE_AUT', ora_to_char(old.rebaixa_procedencia_lote_aut), ora_to_char(new.rebaixa_procedencia_lote_aut)),
                ('RASTREADO', ora_to_char(old.rastreado), ora_to_char(new.rastreado)),
                ('UTILIZA_SEPARACAO_LOTE', ora_to_char(old.utiliza_separacao_lote), ora_to_char(new.utiliza_separacao_lote)),
                ('QTDE_MAXIMA_KG_LOTE', ora_to_char(old.qtde_maxima_kg_lote), ora_to_char(new.qtde_maxima_kg_lote)),
                ('FORMATACAO_LOTE', old.formatacao_lote, new.formatacao_lote),
                ('TEMPO_PARADA_LOTE', ora_to_char(old.tempo_parada_lote), ora_to_char(new.tempo_parada_lote)),
                ('COLETA_PRIMEIRA_CAIXA_LOTE', ora_to_char(old.coleta_primeira_caixa_lote), ora_to_char(new.coleta_primeira_caixa_lote)),
                ('COLETA_ALEATORIA_CAIXA_LOTE', ora_to_char(old.coleta_aleatoria_caixa_lote), ora_to_char(new.coleta_aleatoria_caixa_lote)),
                ('QTDE_CAIXA_COLETA_LOTE', ora_to_char(old.qtde_caixa_coleta_lote), ora_to_char(new.qtde_caixa_coleta_lote)),
                ('COLETA_ULTIMA_CAIXA_LOTE', ora_to_char(old.coleta_ultima_caixa_lote), ora_to_char(new.coleta_ultima_caixa_lote)),
                ('UTILIZA_COLETA_LOTE', ora_to_char(old.utiliza_coleta_lote), ora_to_char(new.utiliza_coleta_lote)),
                ('CONTROLE_LOTE_POR_OP', ora_to_char(old.controle_lote_por_op), ora_to_char(new.controle_lote_por_op)),
                ('UTILIZA_CLASSIFICACAO_CHILE', ora_to_char(old.utiliza_classificacao_chile), ora_to_char(new.utiliza_classificacao_chile)),
                ('EXIGE_CONTROLE_CONTRA_MARCA', ora_to_char(old.exige_controle_contra_marca), ora_to_char(new.exige_controle_contra_marca)),
                ('GERAR_PRODUCAO_BLOQUEADA', ora_to_char(old.gerar_producao_bloqueada), ora_to_char(new.gerar_producao_bloqueada)),
                ('ID_SETOR_INDUSTRIA', ora_to_char(old.id_setor_industria), ora_to_char(new.id_setor_industria)),
                ('ID_MOTIVO_BLOQUEIO', ora_to_char(old.id_motivo_bloqueio), ora_to_char(new.id_motivo_bloqueio)),
                ('OBSERVACAO_BLOQUEIO', old.observacao_bloqueio, new.observacao_bloqueio),
                ('VOLUME_MAXIMO_CONTRA_MARCA', ora_to_char(old.volume_maximo_contra_marca), ora_to_char(new.volume_maximo_contra_marca)),
                ('PESO_MAXIMO_CONTRA_MARCA', ora_to_char(old.peso_maximo_contra_marca), ora_to_char(new.peso_maximo_contra_marca))) c
   WHERE c.column2 IS NOT c.column3;
END;
/

CREATE TRIGGER "vorna_pec.tg_destino_abate_pais_log_ins"
AFTER INSERT ON "vorna_pec.destino_abate_pais"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE_PAIS', 'ID_DESTINO_ABATE=' || ora_to_char(new.id_destino_abate), c.column1, c.column2, c.column3
    FROM (VALUES ('ID_PAIS', NULL, ora_to_char(new.id_pais))) c
   WHERE c.column3 IS NOT NULL;
END;
/

CREATE TRIGGER "vorna_pec.tg_destino_abate_pais_log_del"
AFTER DELETE ON "vorna_pec.destino_abate_pais"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE_PAIS', 'ID_DESTINO_ABATE=' || ora_to_char(old.id_destino_abate), c.column1, c.column2, c.column3
    FROM (VALUES ('ID_PAIS', ora_to_char(old.id_pais), NULL)) c
   WHERE c.column2 IS NOT NULL;
END;
/

CREATE TRIGGER "vorna_pec.tg_destino_abate_proc_log_ins"
AFTER INSERT ON "vorna_pec.destino_abate_procedencia"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE_PROCEDENCIA', 'ID_DESTINO_ABATE=' || ora_to_char(new.id_destino_abate), c.column1, c.column2, c.column3
    FROM (VALUES ('ID_DESTINO_PROCEDENCIA', NULL, ora_to_char(new.id_destino_procedencia))) c
   WHERE c.column3 IS NOT NULL;
END;
/

CREATE TRIGGER "vorna_pec.tg_destino_abate_proc_log_upd"
AFTER UPDATE OF permitir, exige_classificacao_chile, classificacoes_permitidas ON "vorna_pec.destino_abate_procedencia"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE_PROCEDENCIA', 'ID_DESTINO_ABATE=' || ora_to_char(new.id_destino_abate) || ';' || 'ID_DESTINO_PROCEDENCIA=' || ora_to_char(new.id_destino_procedencia), c.column1, c.column2, c.column3
    FROM (VALUES ('PERMITIR', ora_to_char(old.permitir), ora_to_char(new.permitir)),
                ('EXIGE_CLASSIFICACAO_CHILE', ora_to_char(old.exige_classificacao_chile), ora_to_char(new.exige_classificacao_chile)),
                ('CLASSIFICACOES_PERMITIDAS', old.classificacoes_permitidas, new.classificacoes_permitidas)) c
   WHERE c.column2 IS NOT c.column3;
END;
/

CREATE TRIGGER "vorna_pec.tg_destino_abate_proc_log_del"
AFTER DELETE ON "vorna_pec.destino_abate_procedencia"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE_PROCEDENCIA', 'ID_DESTINO_ABATE=' || ora_to_char(old.id_destino_abate), c.column1, c.column2, c.column3
    FROM (VALUES ('ID_DESTINO_PROCEDENCIA', ora_to_char(old.id_destino_procedencia), NULL)) c
   WHERE c.column2 IS NOT NULL;
END;
/

CREATE TRIGGER "vorna_pec.tg_destino_abate_class_log_ins"
AFTER INSERT ON "vorna_pec.destino_abate_class_carcaca"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA', 'ID_DESTINO_ABATE=' || ora_to_char(new.id_destino_abate) || ';' || 'ID_DESTINO_ABATE_CLASS_CARCACA=' || ora_to_char(new.id_destino_abate_class_carcaca), c.column1, c.column2, c.column3
    FROM (VALUES ('ID_DESTINO_ABATE_CLASS_CARCACA', NULL, ora_to_char(new.id_destino_abate_class_carcaca)),
                ('ID_DESTINO_ABATE', NULL, ora_to_char(new.id_destino_abate)),
                ('ID_IDADE', NULL, ora_to_char(new.id_idade)),
                ('SEXO', NULL, new.sexo),
                ('CLASSIFICACAO_IDADE_SEXO', NULL, new.classificacao_idade_sexo),
                ('PESO_INICIAL', NULL, ora_to_char(new.peso_inicial)),
                ('PESO_FINAL', NULL, ora_to_char(new.peso_final)),
                ('CLASSIFICACAO_PESO', NULL, new.classificacao_peso),
                ('ID_QUALIDADE_CARCACA', NULL, ora_to_char(new.id_qualidade_carcaca)),
                ('CLASSIFICACAO_QUALIDADE', NULL, new.classificacao_qualidade)) c
   WHERE c.column3 IS NOT NULL;
END;
/

CREATE TRIGGER "vorna_pec.tg_destino_abate_class_log_upd"
AFTER UPDATE ON "vorna_pec.destino_abate_class_carcaca"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA', 'ID_DESTINO_ABATE=' || ora_to_char(new.id_destino_abate) || ';' || 'ID_DESTINO_ABATE_CLASS_CARCACA=' || ora_to_char(new.id_destino_abate_class_carcaca), c.column1, c.column2, c.column3
    FROM (VALUES ('ID_DESTINO_ABATE_CLASS_CARCACA', ora_to_char(old.id_destino_abate_class_carcaca), ora_to_char(new.id_destino_abate_class_carcaca)),
                ('ID_DESTINO_ABATE', ora_to_char(old.id_destino_abate), ora_to_char(new.id_destino_abate)),
                ('ID_IDADE', ora_to_char(old.id_idade), ora_to_char(new.id_idade)),
                ('SEXO', old.sexo, new.sexo),
                ('CLASSIFICACAO_IDADE_SEXO', old.classificacao_idade_sexo, new.classificacao_idade_sexo),
                ('PESO_INICIAL', ora_to_char(old.peso_inicial), ora_to_char(new.peso_inicial)),
                ('PESO_FINAL', ora_to_char(old.peso_final), ora_to_char(new.peso_final)),
                ('CLASSIFICACAO_PESO', old.classificacao_peso, new.classificacao_peso),
                ('ID_QUALIDADE_CARCACA', ora_to_char(old.id_qualidade_carcaca), ora_to_char(new.id_qualidade_carcaca)),
                ('CLASSIFICACAO_QUALIDADE', old.classificacao_qualidade, new.classificacao_qualidade)) c
   WHERE c.column2 IS NOT c.column3;
END;
/

CREATE TRIGGER "vorna_pec.tg_destino_abate_class_log_del"
AFTER DELETE ON "vorna_pec.destino_abate_class_carcaca"
FOR EACH ROW
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  SELECT ora_sysdate(), upper(ora_user()), 'VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA', 'ID_DESTINO_ABATE=' || ora_to_char(old.id_destino_abate) || ';' || 'ID_DESTINO_ABATE_CLASS_CARCACA=' || ora_to_char(old.id_destino_abate_class_carcaca), c.column1, c.column2, c.column3
    FROM (VALUES ('ID_DESTINO_ABATE_CLASS_CARCACA', ora_to_char(old.id_destino_abate_class_carcaca), NULL),
                ('ID_DESTINO_ABATE', ora_to_char(old.id_destino_abate), NULL),
                ('ID_IDADE', ora_to_char(old.id_idade), NULL),
                ('SEXO', old.sexo, NULL),
                ('CLASSIFICACAO_IDADE_SEXO', old.classificacao_idade_sexo, NULL),
                ('PESO_INICIAL', ora_to_char(old.peso_inicial), NULL),
                ('PESO_FINAL', ora_to_char(old.peso_final), NULL),
                ('CLASSIFICACAO_PESO', old.classificacao_peso, NULL),
                ('ID_QUALIDADE_CARCACA', ora_to_char(old.id_qualidade_carcaca), NULL),
                ('CLASSIFICACAO_QUALIDADE', old.classificacao_qualidade, NULL)) c
   WHERE c.column2 IS NOT NULL;
END;
/

-- @postgres
-- The pattern class serves the key's equality and its prefix in any collation.
CREATE INDEX ix_parametro_log_chave ON vorna.parametro_log (chave_tabela varchar_pattern_ops);

CREATE FUNCTION vorna_pec.tg_destino_abate_log() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE', 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('ID_DESTINO_ABATE', NULL, trim_scale(NEW.id_destino_abate)::text),
                  ('SIGLA', NULL, NEW.sigla::text),
                  ('DESCRICAO', NULL, NEW.descricao::text),
                  ('CLASSIFICA_BRINCO_DIF_DIA', NULL, trim_scale(NEW.classifica_brinco_dif_dia)::text),
                  ('UTILIZA_CRONOLOGIA', NULL, trim_scale(NEW.utiliza_cronologia)::text),
                  ('FORMA_CLASSIFICACAO_CRONOLOGIA', NULL, NEW.forma_classificacao_cronologia::text),
                  ('MODELO_RASTREABILIDADE', NULL, NEW.modelo_rastreabilidade::text),
                  ('DATA_ABATE', NULL, trim_scale(NEW.data_abate)::text),
                  ('PH', NULL, trim_scale(NEW.ph)::text),
                  ('TEMPO_MATURACAO', NULL, trim_scale(NEW.tempo_maturacao)::text),
                  ('CLASSIFICADO_ABATE', NULL, trim_scale(NEW.classificado_abate)::text),
                  ('IMPRIME_ETIQUETA', NULL, trim_scale(NEW.imprime_etiqueta)::text),
                  ('QUANTIDADE_TEMPO', NULL, trim_scale(NEW.quantidade_tempo)::text),
                  ('LAYOUT_ETIQUETA', NULL, trim_scale(NEW.layout_etiqueta)::text),
                  ('UTILIZA_CONTROLE_PECA', NULL, trim_scale(NEW.utiliza_controle_peca)::text),
                  ('EXIGENCIA_CRONOLOGIA', NULL, trim_scale(NEW.exigencia_cronologia)::text),
                  ('MES_MININO_CRONOLOGIA', NULL, trim_scale(NEW.mes_minino_cronologia)::text),
                  ('MES_MAXIMO_CRONOLOGIA', NULL, trim_scale(NEW.mes_maximo_cronologia)::text),
                  ('CLASSIFICACAO_RASTREABILIDADE', NULL, NEW.classificacao_rastreabilidade::text),
                  ('DESCLASSIFICA_PH', NULL, trim_scale(NEW.desclassifica_ph)::text),
                  ('LIMITE_PH', NULL, trim_scale(NEW.limite_ph)::text),
                  ('MINIMO_PH', NULL, trim_scale(NEW.minimo_ph)::text),
                  ('LIMITE_PH_MATURADO', NULL, trim_scale(NEW.limite_ph_maturado)::text),
                  ('MINIMO_PH_MATURADO', NULL, trim_scale(NEW.minimo_ph_maturado)::text),
                  ('MERCADO_INTERNO', NULL, trim_scale(NEW.mercado_interno)::text),
                  ('TIPO_DESTINO', NULL, NEW.tipo_destino::text),
                  ('TEXTO_ADICIONAL', NULL, NEW.texto_adicional::text),
                  ('DATA_PRODUCAO_DATA_ABATE', NULL, trim_scale(NEW.data_producao_data_abate)::text),
                  ('VALIDAR_SEXO_CARCACA_QUARTEIO', NULL, trim_scale(NEW.validar_sexo_carcaca_quarteio)::text),
                  ('PRIORIDADE', NULL, NEW.prioridade::text),
                  ('LOTE_ABATE_TESTEIRA', NULL, trim_scale(NEW.lote_abate_testeira)::text),
                  ('EXIGE_CONFERENCIA_ASSINATURA', NULL, trim_scale(NEW.exige_conferencia_assinatura)::text),
                  ('ATIVO', NULL, trim_scale(NEW.ativo)::text),
                  ('USUARIO_DESATIVACAO', NULL, NEW.usuario_desativacao::text),
                  ('DATA_DESATIVACAO', NULL, to_char(NEW.data_desativacao, 'YYYY-MM-DD HH24:MI:SS')),
                  ('MOTIVO_DESCLASS_CRONOLOGIA', NULL, NEW.motivo_desclass_cronologia::text),
                  ('EXIGE_ETIQUETA_INTERNA', NULL, trim_scale(NEW.exige_etiqueta_interna)::text),
                  ('REBAIXA_PROCEDENCIA_LOTE_AUT', NULL, trim_scale(NEW.rebaixa_procedencia_lote_aut)::text),
                  ('RASTREADO', NULL, trim_scale(NEW.rastreado)::text),
                  ('UTILIZA_SEPARACAO_LOTE', NULL, trim_scale(NEW.utiliza_separacao_lote)::text),
                  ('QTDE_MAXIMA_KG_LOTE', NULL, trim_scale(NEW.qtde_maxima_kg_lote)::text),
                  ('FORMATACAO_LOTE', NULL, NEW.formatacao_lote::text),
                  ('TEMPO_PARADA_LOTE', NULL, trim_scale(NEW.tempo_parada_lote)::text),
                  ('COLETA_PRIMEIRA_CAIXA_LOTE', NULL, trim_scale(NEW.coleta_primeira_caixa_lote)::text),
                  ('COLETA_ALEATORIA_CAIXA_LOTE', NULL, trim_scale(NEW.coleta_aleatoria_caixa_lote)::text),
                  ('QTDE_CAIXA_COLETA_LOTE', NULL, trim_scale(NEW.qtde_caixa_coleta_lote)::text),
                  ('COLETA_ULTIMA_CAIXA_LOTE', NULL, trim_scale(NEW.coleta_ultima_caixa_lote)::text),
                  ('UTILIZA_COLETA_LOTE', NULL, trim_scale(NEW.utiliza_coleta_lote)::text),
                  ('CONTROLE_LOTE_POR_OP', NULL, trim_scale(NEW.controle_lote_por_op)::text),
                  ('UTILIZA_CLASSIFICACAO_CHILE', NULL, trim_scale(NEW.utiliza_classificacao_chile)::text),
                  ('EXIGE_CONTROLE_CONTRA_MARCA', NULL, trim_scale(NEW.exige_controle_contra_marca)::text),
                  ('GERAR_PRODUCAO_BLOQUEADA', NULL, trim_scale(NEW.gerar_producao_bloqueada)::text),
                  ('ID_SETOR_INDUSTRIA', NULL, trim_scale(NEW.id_setor_industria)::text),
                  ('ID_MOTIVO_BLOQUEIO', NULL, trim_scale(NEW.id_motivo_bloqueio)::text),
                  ('OBSERVACAO_BLOQUEIO', NULL, NEW.observacao_bloqueio::text),
                  ('VOLUME_MAXIMO_CONTRA_MARCA', NULL, trim_scale(NEW.volume_maximo_contra_marca)::text),
                  ('PESO_MAXIMO_CONTRA_MARCA', NULL, trim_scale(NEW.peso_maximo_contra_marca)::text)) c (campo, anterior, atual)
     WHERE c.atual IS NOT NULL;
  ELSIF TG_OP = 'UPDATE' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE', 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('ID_DESTINO_ABATE', trim_scale(OLD.id_destino_abate)::text, trim_scale(NEW.id_destino_abate)::text),
                  ('SIGLA', OLD.sigla::text, NEW.sigla::text),
                  ('DESCRICAO', OLD.descricao::text, NEW.descricao::text),
                  ('CLASSIFICA_BRINCO_DIF_DIA', trim_scale(OLD.classifica_brinco_dif_dia)::text, trim_scale(NEW.classifica_brinco_dif_dia)::text),
                  ('UTILIZA_CRONOLOGIA', trim_scale(OLD.utiliza_cronologia)::text, trim_scale(NEW.utiliza_cronologia)::text),
                  ('FORMA_CLASSIFICACAO_CRONOLOGIA', OLD.forma_classificacao_cronologia::text, NEW.forma_classificacao_cronologia::text),
                  ('MODELO_RASTREABILIDADE', OLD.modelo_rastreabilidade::text, NEW.modelo_rastreabilidade::text),
                  ('DATA_ABATE', trim_scale(OLD.data_abate)::text, trim_scale(NEW.data_abate)::text),
                  ('PH', trim_scale(OLD.ph)::text, trim_scale(NEW.ph)::text),
                  ('TEMPO_MATURACAO', trim_scale(OLD.tempo_maturacao)::text, trim_scale(NEW.tempo_maturacao)::text),
                  ('CLASSIFICADO_ABATE', trim_scale(OLD.classificado_abate)::text, trim_scale(NEW.classificado_abate)::text),
                  ('IMPRIME_ETIQUETA', trim_scale(OLD.imprime_etiqueta)::text, trim_scale(NEW.imprime_etiqueta)::text),
                  ('QUANTIDADE_TEMPO', trim_scale(OLD.quantidade_tempo)::text, trim_scale(NEW.quantidade_tempo)::text),
                  ('LAYOUT_ETIQUETA', trim_scale(OLD.layout_etiqueta)::text, trim_scale(NEW.layout_etiqueta)::text),
                  ('UTILIZA_CONTROLE_PECA', trim_scale(OLD.utiliza_controle_peca)::text, trim_scale(NEW.utiliza_controle_peca)::text),
                  ('EXIGENCIA_CRONOLOGIA', trim_scale(OLD.exigencia_cronologia)::text, trim_scale(NEW.exigencia_cronologia)::text),
                  ('MES_MININO_CRONOLOGIA', trim_scale(OLD.mes_minino_cronologia)::text, trim_scale(NEW.mes_minino_cronologia)::text),
                  ('MES_MAXIMO_CRONOLOGIA', trim_scale(OLD.mes_maximo_cronologia)::text, trim_scale(NEW.mes_maximo_cronologia)::text),
                  ('CLASSIFICACAO_RASTREABILIDADE', OLD.classificacao_rastreabilidade::text, NEW.classificacao_rastreabilidade::text),
                  ('DESCLASSIFICA_PH', trim_scale(OLD.desclassifica_ph)::text, trim_scale(NEW.desclassifica_ph)::text),
                  ('LIMITE_PH', trim_scale(OLD.limite_ph)::text, trim_scale(NEW.limite_ph)::text),
                  ('MINIMO_PH', trim_scale(OLD.minimo_ph)::text, trim_scale(NEW.minimo_ph)::text),
                  ('LIMITE_PH_MATURADO', trim_scale(OLD.limite_ph_maturado)::text, trim_scale(NEW.limite_ph_maturado)::text),
                  ('MINIMO_PH_MATURADO', trim_scale(OLD.minimo_ph_maturado)::text, trim_scale(NEW.minimo_ph_maturado)::text),
                  ('MERCADO_INTERNO', trim_scale(OLD.mercado_interno)::text, trim_scale(NEW.mercado_interno)::text),
                  ('TIPO_DESTINO', OLD.tipo_destino::text, NEW.tipo_destino::text),
                  ('TEXTO_ADICIONAL', OLD.texto_adicional::text, NEW.texto_adicional::text),
                  ('DATA_PRODUCAO_DATA_ABATE', trim_scale(OLD.data_producao_data_abate)::text, trim_scale(NEW.data_producao_data_abate)::text),
                  ('VALIDAR_SEXO_CARCACA_QUARTEIO', trim_scale(OLD.validar_sexo_carcaca_quarteio)::text, trim_scale(NEW.validar_sexo_carcaca_quarteio)::text),
                  ('PRIORIDADE', OLD.prioridade::text, NEW.prioridade::text),
                  ('LOTE_ABATE_TESTEIRA', trim_scale(OLD.lote_abate_testeira)::text, trim_scale(NEW.lote_abate_testeira)::text),
                  ('EXIGE_CONFERENCIA_ASSINATURA', trim_scale(OLD.exige_conferencia_assinatura)::text, trim_scale(NEW.exige_conferencia_assinatura)::text),
                  ('ATIVO', trim_scale(OLD.ativo)::text, trim_scale(NEW.ativo)::text),
                  ('USUARIO_DESATIVACAO', OLD.usuario_desativacao::text, NEW.usuario_desativacao::text),
                  ('DATA_DESATIVACAO', to_char(OLD.data_desativacao, 'YYYY-MM-DD HH24:MI:SS'), to_char(NEW.data_desativacao, 'YYYY-MM-DD HH24:MI:SS')),
                  ('MOTIVO_DESCLASS_CRONOLOGIA', OLD.motivo_desclass_cronologia::text, NEW.motivo_desclass_cronologia::text),
                  ('EXIGE_ETIQUETA_INTERNA', trim_scale(OLD.exige_etiqueta_interna)::text, trim_scale(NEW.exige_etiqueta_interna)::text),
                  ('REBAIXA_PROCEDENCIA_LOTE_AUT', trim_scale(OLD.rebaixa_procedencia_lote_aut)::text, trim_scale(NEW.rebaixa_procedencia_lote_aut)::text),
                  ('RASTREADO', trim_scale(OLD.rastreado)::text, trim_scale(NEW.rastreado)::text),
                  ('UTILIZA_SEPARACAO_LOTE', trim_scale(OLD.utiliza_separacao_lote)::text, trim_scale(NEW.utiliza_separacao_lote)::text),
                  ('QTDE_MAXIMA_KG_LOTE', trim_scale(OLD.qtde_maxima_kg_lote)::text, trim_scale(NEW.qtde_maxima_kg_lote)::text),
                  ('FORMATACAO_LOTE', OLD.formatacao_lote::text, NEW.formatacao_lote::text),
                  ('TEMPO_PARADA_LOTE', trim_scale(OLD.tempo_parada_lote)::text, trim_scale(NEW.tempo_parada_lote)::text),
                  ('COLETA_PRIMEIRA_CAIXA_LOTE', trim_scale(OLD.coleta_primeira_caixa_lote)::text, trim_scale(NEW.coleta_primeira_caixa_lote)::text),
                  ('COLETA_ALEATORIA_CAIXA_LOTE', trim_scale(OLD.coleta_aleatoria_caixa_lote)::text, trim_scale(NEW.coleta_aleatoria_caixa_lote)::text),
                  ('QTDE_CAIXA_COLETA_LOTE', trim_scale(OLD.qtde_caixa_coleta_lote)::text, trim_scale(NEW.qtde_caixa_coleta_lote)::text),
                  ('COLETA_ULTIMA_CAIXA_LOTE', trim_scale(OLD.coleta_ultima_caixa_lote)::text, trim_scale(NEW.coleta_ultima_caixa_lote)::text),
                  ('UTILIZA_COLETA_LOTE', trim_scale(OLD.utiliza_coleta_lote)::text, trim_scale(NEW.utiliza_coleta_lote)::text),
                  ('CONTROLE_LOTE_POR_OP', trim_scale(OLD.controle_lote_por_op)::text, trim_scale(NEW.controle_lote_por_op)::text),
                  ('UTILIZA_CLASSIFICACAO_CHILE', trim_scale(OLD.utiliza_classificacao_chile)::text, trim_scale(NEW.utiliza_classificacao_chile)::text),
                  ('EXIGE_CONTROLE_CONTRA_MARCA', trim_scale(OLD.exige_controle_contra_marca)::text, trim_scale(NEW.exige_controle_contra_marca)::text),
                  ('GERAR_PRODUCAO_BLOQUEADA', trim_scale(OLD.gerar_producao_bloqueada)::text, trim_scale(NEW.gerar_producao_bloqueada)::text),
                  ('ID_SETOR_INDUSTRIA', trim_scale(OLD.id_setor_industria)::text, trim_scale(NEW.id_setor_industria)::text),
                  ('ID_MOTIVO_BLOQUEIO', trim_scale(OLD.id_motivo_bloqueio)::text, trim_scale(NEW.id_motivo_bloqueio)::text),
                  ('OBSERVACAO_BLOQUEIO', OLD.observacao_bloqueio::text, NEW.observacao_bloqueio::text),
                  ('VOLUME_MAXIMO_CONTRA_MARCA', trim_scale(OLD.volume_maximo_contra_marca)::text, trim_scale(NEW.volume_maximo_contra_marca)::text),
                  ('PESO_MAXIMO_CONTRA_MARCA', trim_scale(OLD.peso_maximo_contra_marca)::text, trim_scale(NEW.peso_maximo_contra_marca)::text)) c (campo, anterior, atual)
     WHERE c.anterior IS DISTINCT FROM c.atual;
  END IF;
  RETURN NULL;
END
$$;
/

CREATE TRIGGER tg_destino_abate_log
AFTER INSERT OR UPDATE ON vorna_pec.destino_abate
FOR EACH ROW EXECUTE FUNCTION vorna_pec.tg_destino_abate_log();
/

CREATE FUNCTION vorna_pec.tg_destino_abate_pais_log() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_PAIS', 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('ID_PAIS', NULL, trim_scale(NEW.id_pais)::text)) c (campo, anterior, atual)
     WHERE c.atual IS NOT NULL;
  ELSIF TG_OP = 'DELETE' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_PAIS', 'ID_DESTINO_ABATE=' || trim_scale(OLD.id_destino_abate)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('ID_PAIS', trim_scale(OLD.id_pais)::text, NULL)) c (campo, anterior, atual)
     WHERE c.anterior IS NOT NULL;
  END IF;
  RETURN NULL;
END
$$;
/

CREATE TRIGGER tg_destino_abate_pais_log
AFTER INSERT OR DELETE ON vorna_pec.destino_abate_pais
FOR EACH ROW EXECUTE FUNCTION vorna_pec.tg_destino_abate_pais_log();
/

CREATE FUNCTION vorna_pec.tg_destino_abate_proc_log() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_PROCEDENCIA', 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('ID_DESTINO_PROCEDENCIA', NULL, trim_scale(NEW.id_destino_procedencia)::text)) c (campo, anterior, atual)
     WHERE c.atual IS NOT NULL;
  ELSIF TG_OP = 'UPDATE' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_PROCEDENCIA', 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text || ';' || 'ID_DESTINO_PROCEDENCIA=' || trim_scale(NEW.id_destino_procedencia)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('PERMITIR', trim_scale(OLD.permitir)::text, trim_scale(NEW.permitir)::text),
                  ('EXIGE_CLASSIFICACAO_CHILE', trim_scale(OLD.exige_classificacao_chile)::text, trim_scale(NEW.exige_classificacao_chile)::text),
                  ('CLASSIFICACOES_PERMITIDAS', OLD.classificacoes_permitidas::text, NEW.classificacoes_permitidas::text)) c (campo, anterior, atual)
     WHERE c.anterior IS DISTINCT FROM c.atual;
  ELSIF TG_OP = 'DELETE' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_PROCEDENCIA', 'ID_DESTINO_ABATE=' || trim_scale(OLD.id_destino_abate)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('ID_DESTINO_PROCEDENCIA', trim_scale(OLD.id_destino_procedencia)::text, NULL)) c (campo, anterior, atual)
     WHERE c.anterior IS NOT NULL;
  END IF;
  RETURN NULL;
END
$$;
/

CREATE TRIGGER tg_destino_abate_proc_log
AFTER INSERT OR DELETE OR UPDATE OF permitir, exige_classificacao_chile, classificacoes_permitidas ON vorna_pec.destino_abate_procedencia
FOR EACH ROW EXECUTE FUNCTION vorna_pec.tg_destino_abate_proc_log();
/

CREATE FUNCTION vorna_pec.tg_destino_abate_class_log() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA', 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text || ';' || 'ID_DESTINO_ABATE_CLASS_CARCACA=' || trim_scale(NEW.id_destino_abate_class_carcaca)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('ID_DESTINO_ABATE_CLASS_CARCACA', NULL, trim_scale(NEW.id_destino_abate_class_carcaca)::text),
                  ('ID_DESTINO_ABATE', NULL, trim_scale(NEW.id_destino_abate)::text),
                  ('ID_IDADE', NULL, trim_scale(NEW.id_idade)::text),
                  ('SEXO', NULL, NEW.sexo::text),
                  ('CLASSIFICACAO_IDADE_SEXO', NULL, NEW.classificacao_idade_sexo::text),
                  ('PESO_INICIAL', NULL, trim_scale(NEW.peso_inicial)::text),
                  ('PESO_FINAL', NULL, trim_scale(NEW.peso_final)::text),
                  ('CLASSIFICACAO_PESO', NULL, NEW.classificacao_peso::text),
                  ('ID_QUALIDADE_CARCACA', NULL, trim_scale(NEW.id_qualidade_carcaca)::text),
                  ('CLASSIFICACAO_QUALIDADE', NULL, NEW.classificacao_qualidade::text)) c (campo, anterior, atual)
     WHERE c.atual IS NOT NULL;
  ELSIF TG_OP = 'UPDATE' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA', 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text || ';' || 'ID_DESTINO_ABATE_CLASS_CARCACA=' || trim_scale(NEW.id_destino_abate_class_carcaca)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('ID_DESTINO_ABATE_CLASS_CARCACA', trim_scale(OLD.id_destino_abate_class_carcaca)::text, trim_scale(NEW.id_destino_abate_class_carcaca)::text),
                  ('ID_DESTINO_ABATE', trim_scale(OLD.id_destino_abate)::text, trim_scale(NEW.id_destino_abate)::text),
                  ('ID_IDADE', trim_scale(OLD.id_idade)::text, trim_scale(NEW.id_idade)::text),
                  ('SEXO', OLD.sexo::text, NEW.sexo::text),
                  ('CLASSIFICACAO_IDADE_SEXO', OLD.classificacao_idade_sexo::text, NEW.classificacao_idade_sexo::text),
                  ('PESO_INICIAL', trim_scale(OLD.peso_inicial)::text, trim_scale(NEW.peso_inicial)::text),
                  ('PESO_FINAL', trim_scale(OLD.peso_final)::text, trim_scale(NEW.peso_final)::text),
                  ('CLASSIFICACAO_PESO', OLD.classificacao_peso::text, NEW.classificacao_peso::text),
                  ('ID_QUALIDADE_CARCACA', trim_scale(OLD.id_qualidade_carcaca)::text, trim_scale(NEW.id_qualidade_carcaca)::text),
                  ('CLASSIFICACAO_QUALIDADE', OLD.classificacao_qualidade::text, NEW.classificacao_qualidade::text)) c (campo, anterior, atual)
     WHERE c.anterior IS DISTINCT FROM c.atual;
  ELSIF TG_OP = 'DELETE' THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA', 'ID_DESTINO_ABATE=' || trim_scale(OLD.id_destino_abate)::text || ';' || 'ID_DESTINO_ABATE_CLASS_CARCACA=' || trim_scale(OLD.id_destino_abate_class_carcaca)::text, c.campo, c.anterior, c.atual
      FROM (VALUES ('ID_DESTINO_ABATE_CLASS_CARCACA', trim_scale(OLD.id_destino_abate_class_carcaca)::text, NULL),
                  ('ID_DESTINO_ABATE', trim_scale(OLD.id_destino_abate)::text, NULL),
                  ('ID_IDADE', trim_scale(OLD.id_idade)::text, NULL),
                  ('SEXO', OLD.sexo::text, NULL),
                  ('CLASSIFICACAO_IDADE_SEXO', OLD.classificacao_idade_sexo::text, NULL),
                  ('PESO_INICIAL', trim_scale(OLD.peso_inicial)::text, NULL),
                  ('PESO_FINAL', trim_scale(OLD.peso_final)::text, NULL),
                  ('CLASSIFICACAO_PESO', OLD.classificacao_peso::text, NULL),
                  ('ID_QUALIDADE_CARCACA', trim_scale(OLD.id_qualidade_carcaca)::text, NULL),
                  ('CLASSIFICACAO_QUALIDADE', OLD.classificacao_qualidade::text, NULL)) c (campo, anterior, atual)
     WHERE c.anterior IS NOT NULL;
  END IF;
  RETURN NULL;
END
$$;
/

CREATE TRIGGER tg_destino_abate_class_log
AFTER INSERT OR UPDATE OR DELETE ON vorna_pec.destino_abate_class_carcaca
FOR EACH ROW EXECUTE FUNCTION vorna_pec.tg_destino_abate_class_log();
/
