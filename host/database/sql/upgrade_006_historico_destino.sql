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
-- The pattern class serves the key's equality and a LIKE prefix in any
-- collation; the prefix ends at the first wildcard, and '_' is one: the
-- history's LIKE reads few rows only with its underscores escaped.
CREATE INDEX ix_parametro_log_chave ON vorna.parametro_log (chave_tabela varchar_pattern_ops);

CREATE FUNCTION vorna_pec.tg_destino_abate_log() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_chave     text;
  v_campo     text[] := '{}';
  v_anterior  text[] := '{}';
  v_atual     text[] := '{}';
BEGIN
  IF TG_OP = 'INSERT' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text;
    IF NEW.id_destino_abate IS NOT NULL THEN
      v_campo := v_campo || 'ID_DESTINO_ABATE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.id_destino_abate)::text;
    END IF;
    IF NEW.sigla IS NOT NULL THEN
      v_campo := v_campo || 'SIGLA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.sigla::text;
    END IF;
    IF NEW.descricao IS NOT NULL THEN
      v_campo := v_campo || 'DESCRICAO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.descricao::text;
    END IF;
    IF NEW.classifica_brinco_dif_dia IS NOT NULL THEN
      v_campo := v_campo || 'CLASSIFICA_BRINCO_DIF_DIA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.classifica_brinco_dif_dia)::text;
    END IF;
    IF NEW.utiliza_cronologia IS NOT NULL THEN
      v_campo := v_campo || 'UTILIZA_CRONOLOGIA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.utiliza_cronologia)::text;
    END IF;
    IF NEW.forma_classificacao_cronologia IS NOT NULL THEN
      v_campo := v_campo || 'FORMA_CLASSIFICACAO_CRONOLOGIA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.forma_classificacao_cronologia::text;
    END IF;
    IF NEW.modelo_rastreabilidade IS NOT NULL THEN
      v_campo := v_campo || 'MODELO_RASTREABILIDADE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.modelo_rastreabilidade::text;
    END IF;
    IF NEW.data_abate IS NOT NULL THEN
      v_campo := v_campo || 'DATA_ABATE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.data_abate)::text;
    END IF;
    IF NEW.ph IS NOT NULL THEN
      v_campo := v_campo || 'PH'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.ph)::text;
    END IF;
    IF NEW.tempo_maturacao IS NOT NULL THEN
      v_campo := v_campo || 'TEMPO_MATURACAO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.tempo_maturacao)::text;
    END IF;
    IF NEW.classificado_abate IS NOT NULL THEN
      v_campo := v_campo || 'CLASSIFICADO_ABATE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.classificado_abate)::text;
    END IF;
    IF NEW.imprime_etiqueta IS NOT NULL THEN
      v_campo := v_campo || 'IMPRIME_ETIQUETA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.imprime_etiqueta)::text;
    END IF;
    IF NEW.quantidade_tempo IS NOT NULL THEN
      v_campo := v_campo || 'QUANTIDADE_TEMPO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.quantidade_tempo)::text;
    END IF;
    IF NEW.layout_etiqueta IS NOT NULL THEN
      v_campo := v_campo || 'LAYOUT_ETIQUETA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.layout_etiqueta)::text;
    END IF;
    IF NEW.utiliza_controle_peca IS NOT NULL THEN
      v_campo := v_campo || 'UTILIZA_CONTROLE_PECA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.utiliza_controle_peca)::text;
    END IF;
    IF NEW.exigencia_cronologia IS NOT NULL THEN
      v_campo := v_campo || 'EXIGENCIA_CRONOLOGIA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.exigencia_cronologia)::text;
    END IF;
    IF NEW.mes_minino_cronologia IS NOT NULL THEN
      v_campo := v_campo || 'MES_MININO_CRONOLOGIA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.mes_minino_cronologia)::text;
    END IF;
    IF NEW.mes_maximo_cronologia IS NOT NULL THEN
      v_campo := v_campo || 'MES_MAXIMO_CRONOLOGIA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.mes_maximo_cronologia)::text;
    END IF;
    IF NEW.classificacao_rastreabilidade IS NOT NULL THEN
      v_campo := v_campo || 'CLASSIFICACAO_RASTREABILIDADE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.classificacao_rastreabilidade::text;
    END IF;
    IF NEW.desclassifica_ph IS NOT NULL THEN
      v_campo := v_campo || 'DESCLASSIFICA_PH'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.desclassifica_ph)::text;
    END IF;
    IF NEW.limite_ph IS NOT NULL THEN
      v_campo := v_campo || 'LIMITE_PH'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.limite_ph)::text;
    END IF;
    IF NEW.minimo_ph IS NOT NULL THEN
      v_campo := v_campo || 'MINIMO_PH'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.minimo_ph)::text;
    END IF;
    IF NEW.limite_ph_maturado IS NOT NULL THEN
      v_campo := v_campo || 'LIMITE_PH_MATURADO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.limite_ph_maturado)::text;
    END IF;
    IF NEW.minimo_ph_maturado IS NOT NULL THEN
      v_campo := v_campo || 'MINIMO_PH_MATURADO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.minimo_ph_maturado)::text;
    END IF;
    IF NEW.mercado_interno IS NOT NULL THEN
      v_campo := v_campo || 'MERCADO_INTERNO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.mercado_interno)::text;
    END IF;
    IF NEW.tipo_destino IS NOT NULL THEN
      v_campo := v_campo || 'TIPO_DESTINO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.tipo_destino::text;
    END IF;
    IF NEW.texto_adicional IS NOT NULL THEN
      v_campo := v_campo || 'TEXTO_ADICIONAL'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.texto_adicional::text;
    END IF;
    IF NEW.data_producao_data_abate IS NOT NULL THEN
      v_campo := v_campo || 'DATA_PRODUCAO_DATA_ABATE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.data_producao_data_abate)::text;
    END IF;
    IF NEW.validar_sexo_carcaca_quarteio IS NOT NULL THEN
      v_campo := v_campo || 'VALIDAR_SEXO_CARCACA_QUARTEIO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.validar_sexo_carcaca_quarteio)::text;
    END IF;
    IF NEW.prioridade IS NOT NULL THEN
      v_campo := v_campo || 'PRIORIDADE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.prioridade::text;
    END IF;
    IF NEW.lote_abate_testeira IS NOT NULL THEN
      v_campo := v_campo || 'LOTE_ABATE_TESTEIRA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.lote_abate_testeira)::text;
    END IF;
    IF NEW.exige_conferencia_assinatura IS NOT NULL THEN
      v_campo := v_campo || 'EXIGE_CONFERENCIA_ASSINATURA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.exige_conferencia_assinatura)::text;
    END IF;
    IF NEW.ativo IS NOT NULL THEN
      v_campo := v_campo || 'ATIVO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.ativo)::text;
    END IF;
    IF NEW.usuario_desativacao IS NOT NULL THEN
      v_campo := v_campo || 'USUARIO_DESATIVACAO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.usuario_desativacao::text;
    END IF;
    IF NEW.data_desativacao IS NOT NULL THEN
      v_campo := v_campo || 'DATA_DESATIVACAO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || to_char(NEW.data_desativacao, 'YYYY-MM-DD HH24:MI:SS');
    END IF;
    IF NEW.motivo_desclass_cronologia IS NOT NULL THEN
      v_campo := v_campo || 'MOTIVO_DESCLASS_CRONOLOGIA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.motivo_desclass_cronologia::text;
    END IF;
    IF NEW.exige_etiqueta_interna IS NOT NULL THEN
      v_campo := v_campo || 'EXIGE_ETIQUETA_INTERNA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.exige_etiqueta_interna)::text;
    END IF;
    IF NEW.rebaixa_procedencia_lote_aut IS NOT NULL THEN
      v_campo := v_campo || 'REBAIXA_PROCEDENCIA_LOTE_AUT'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.rebaixa_procedencia_lote_aut)::text;
    END IF;
    IF NEW.rastreado IS NOT NULL THEN
      v_campo := v_campo || 'RASTREADO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.rastreado)::text;
    END IF;
    IF NEW.utiliza_separacao_lote IS NOT NULL THEN
      v_campo := v_campo || 'UTILIZA_SEPARACAO_LOTE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.utiliza_separacao_lote)::text;
    END IF;
    IF NEW.qtde_maxima_kg_lote IS NOT NULL THEN
      v_campo := v_campo || 'QTDE_MAXIMA_KG_LOTE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.qtde_maxima_kg_lote)::text;
    END IF;
    IF NEW.formatacao_lote IS NOT NULL THEN
      v_campo := v_campo || 'FORMATACAO_LOTE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.formatacao_lote::text;
    END IF;
    IF NEW.tempo_parada_lote IS NOT NULL THEN
      v_campo := v_campo || 'TEMPO_PARADA_LOTE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.tempo_parada_lote)::text;
    END IF;
    IF NEW.coleta_primeira_caixa_lote IS NOT NULL THEN
      v_campo := v_campo || 'COLETA_PRIMEIRA_CAIXA_LOTE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.coleta_primeira_caixa_lote)::text;
    END IF;
    IF NEW.coleta_aleatoria_caixa_lote IS NOT NULL THEN
      v_campo := v_campo || 'COLETA_ALEATORIA_CAIXA_LOTE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.coleta_aleatoria_caixa_lote)::text;
    END IF;
    IF NEW.qtde_caixa_coleta_lote IS NOT NULL THEN
      v_campo := v_campo || 'QTDE_CAIXA_COLETA_LOTE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.qtde_caixa_coleta_lote)::text;
    END IF;
    IF NEW.coleta_ultima_caixa_lote IS NOT NULL THEN
      v_campo := v_campo || 'COLETA_ULTIMA_CAIXA_LOTE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.coleta_ultima_caixa_lote)::text;
    END IF;
    IF NEW.utiliza_coleta_lote IS NOT NULL THEN
      v_campo := v_campo || 'UTILIZA_COLETA_LOTE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.utiliza_coleta_lote)::text;
    END IF;
    IF NEW.controle_lote_por_op IS NOT NULL THEN
      v_campo := v_campo || 'CONTROLE_LOTE_POR_OP'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.controle_lote_por_op)::text;
    END IF;
    IF NEW.utiliza_classificacao_chile IS NOT NULL THEN
      v_campo := v_campo || 'UTILIZA_CLASSIFICACAO_CHILE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.utiliza_classificacao_chile)::text;
    END IF;
    IF NEW.exige_controle_contra_marca IS NOT NULL THEN
      v_campo := v_campo || 'EXIGE_CONTROLE_CONTRA_MARCA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.exige_controle_contra_marca)::text;
    END IF;
    IF NEW.gerar_producao_bloqueada IS NOT NULL THEN
      v_campo := v_campo || 'GERAR_PRODUCAO_BLOQUEADA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.gerar_producao_bloqueada)::text;
    END IF;
    IF NEW.id_setor_industria IS NOT NULL THEN
      v_campo := v_campo || 'ID_SETOR_INDUSTRIA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.id_setor_industria)::text;
    END IF;
    IF NEW.id_motivo_bloqueio IS NOT NULL THEN
      v_campo := v_campo || 'ID_MOTIVO_BLOQUEIO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.id_motivo_bloqueio)::text;
    END IF;
    IF NEW.observacao_bloqueio IS NOT NULL THEN
      v_campo := v_campo || 'OBSERVACAO_BLOQUEIO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.observacao_bloqueio::text;
    END IF;
    IF NEW.volume_maximo_contra_marca IS NOT NULL THEN
      v_campo := v_campo || 'VOLUME_MAXIMO_CONTRA_MARCA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.volume_maximo_contra_marca)::text;
    END IF;
    IF NEW.peso_maximo_contra_marca IS NOT NULL THEN
      v_campo := v_campo || 'PESO_MAXIMO_CONTRA_MARCA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.peso_maximo_contra_marca)::text;
    END IF;
  ELSIF TG_OP = 'UPDATE' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text;
    IF OLD.id_destino_abate IS DISTINCT FROM NEW.id_destino_abate THEN
      v_campo := v_campo || 'ID_DESTINO_ABATE'::text; v_anterior := v_anterior || trim_scale(OLD.id_destino_abate)::text; v_atual := v_atual || trim_scale(NEW.id_destino_abate)::text;
    END IF;
    IF OLD.sigla IS DISTINCT FROM NEW.sigla THEN
      v_campo := v_campo || 'SIGLA'::text; v_anterior := v_anterior || OLD.sigla::text; v_atual := v_atual || NEW.sigla::text;
    END IF;
    IF OLD.descricao IS DISTINCT FROM NEW.descricao THEN
      v_campo := v_campo || 'DESCRICAO'::text; v_anterior := v_anterior || OLD.descricao::text; v_atual := v_atual || NEW.descricao::text;
    END IF;
    IF OLD.classifica_brinco_dif_dia IS DISTINCT FROM NEW.classifica_brinco_dif_dia THEN
      v_campo := v_campo || 'CLASSIFICA_BRINCO_DIF_DIA'::text; v_anterior := v_anterior || trim_scale(OLD.classifica_brinco_dif_dia)::text; v_atual := v_atual || trim_scale(NEW.classifica_brinco_dif_dia)::text;
    END IF;
    IF OLD.utiliza_cronologia IS DISTINCT FROM NEW.utiliza_cronologia THEN
      v_campo := v_campo || 'UTILIZA_CRONOLOGIA'::text; v_anterior := v_anterior || trim_scale(OLD.utiliza_cronologia)::text; v_atual := v_atual || trim_scale(NEW.utiliza_cronologia)::text;
    END IF;
    IF OLD.forma_classificacao_cronologia IS DISTINCT FROM NEW.forma_classificacao_cronologia THEN
      v_campo := v_campo || 'FORMA_CLASSIFICACAO_CRONOLOGIA'::text; v_anterior := v_anterior || OLD.forma_classificacao_cronologia::text; v_atual := v_atual || NEW.forma_classificacao_cronologia::text;
    END IF;
    IF OLD.modelo_rastreabilidade IS DISTINCT FROM NEW.modelo_rastreabilidade THEN
      v_campo := v_campo || 'MODELO_RASTREABILIDADE'::text; v_anterior := v_anterior || OLD.modelo_rastreabilidade::text; v_atual := v_atual || NEW.modelo_rastreabilidade::text;
    END IF;
    IF OLD.data_abate IS DISTINCT FROM NEW.data_abate THEN
      v_campo := v_campo || 'DATA_ABATE'::text; v_anterior := v_anterior || trim_scale(OLD.data_abate)::text; v_atual := v_atual || trim_scale(NEW.data_abate)::text;
    END IF;
    IF OLD.ph IS DISTINCT FROM NEW.ph THEN
      v_campo := v_campo || 'PH'::text; v_anterior := v_anterior || trim_scale(OLD.ph)::text; v_atual := v_atual || trim_scale(NEW.ph)::text;
    END IF;
    IF OLD.tempo_maturacao IS DISTINCT FROM NEW.tempo_maturacao THEN
      v_campo := v_campo || 'TEMPO_MATURACAO'::text; v_anterior := v_anterior || trim_scale(OLD.tempo_maturacao)::text; v_atual := v_atual || trim_scale(NEW.tempo_maturacao)::text;
    END IF;
    IF OLD.classificado_abate IS DISTINCT FROM NEW.classificado_abate THEN
      v_campo := v_campo || 'CLASSIFICADO_ABATE'::text; v_anterior := v_anterior || trim_scale(OLD.classificado_abate)::text; v_atual := v_atual || trim_scale(NEW.classificado_abate)::text;
    END IF;
    IF OLD.imprime_etiqueta IS DISTINCT FROM NEW.imprime_etiqueta THEN
      v_campo := v_campo || 'IMPRIME_ETIQUETA'::text; v_anterior := v_anterior || trim_scale(OLD.imprime_etiqueta)::text; v_atual := v_atual || trim_scale(NEW.imprime_etiqueta)::text;
    END IF;
    IF OLD.quantidade_tempo IS DISTINCT FROM NEW.quantidade_tempo THEN
      v_campo := v_campo || 'QUANTIDADE_TEMPO'::text; v_anterior := v_anterior || trim_scale(OLD.quantidade_tempo)::text; v_atual := v_atual || trim_scale(NEW.quantidade_tempo)::text;
    END IF;
    IF OLD.layout_etiqueta IS DISTINCT FROM NEW.layout_etiqueta THEN
      v_campo := v_campo || 'LAYOUT_ETIQUETA'::text; v_anterior := v_anterior || trim_scale(OLD.layout_etiqueta)::text; v_atual := v_atual || trim_scale(NEW.layout_etiqueta)::text;
    END IF;
    IF OLD.utiliza_controle_peca IS DISTINCT FROM NEW.utiliza_controle_peca THEN
      v_campo := v_campo || 'UTILIZA_CONTROLE_PECA'::text; v_anterior := v_anterior || trim_scale(OLD.utiliza_controle_peca)::text; v_atual := v_atual || trim_scale(NEW.utiliza_controle_peca)::text;
    END IF;
    IF OLD.exigencia_cronologia IS DISTINCT FROM NEW.exigencia_cronologia THEN
      v_campo := v_campo || 'EXIGENCIA_CRONOLOGIA'::text; v_anterior := v_anterior || trim_scale(OLD.exigencia_cronologia)::text; v_atual := v_atual || trim_scale(NEW.exigencia_cronologia)::text;
    END IF;
    IF OLD.mes_minino_cronologia IS DISTINCT FROM NEW.mes_minino_cronologia THEN
      v_campo := v_campo || 'MES_MININO_CRONOLOGIA'::text; v_anterior := v_anterior || trim_scale(OLD.mes_minino_cronologia)::text; v_atual := v_atual || trim_scale(NEW.mes_minino_cronologia)::text;
    END IF;
    IF OLD.mes_maximo_cronologia IS DISTINCT FROM NEW.mes_maximo_cronologia THEN
      v_campo := v_campo || 'MES_MAXIMO_CRONOLOGIA'::text; v_anterior := v_anterior || trim_scale(OLD.mes_maximo_cronologia)::text; v_atual := v_atual || trim_scale(NEW.mes_maximo_cronologia)::text;
    END IF;
    IF OLD.classificacao_rastreabilidade IS DISTINCT FROM NEW.classificacao_rastreabilidade THEN
      v_campo := v_campo || 'CLASSIFICACAO_RASTREABILIDADE'::text; v_anterior := v_anterior || OLD.classificacao_rastreabilidade::text; v_atual := v_atual || NEW.classificacao_rastreabilidade::text;
    END IF;
    IF OLD.desclassifica_ph IS DISTINCT FROM NEW.desclassifica_ph THEN
      v_campo := v_campo || 'DESCLASSIFICA_PH'::text; v_anterior := v_anterior || trim_scale(OLD.desclassifica_ph)::text; v_atual := v_atual || trim_scale(NEW.desclassifica_ph)::text;
    END IF;
    IF OLD.limite_ph IS DISTINCT FROM NEW.limite_ph THEN
      v_campo := v_campo || 'LIMITE_PH'::text; v_anterior := v_anterior || trim_scale(OLD.limite_ph)::text; v_atual := v_atual || trim_scale(NEW.limite_ph)::text;
    END IF;
    IF OLD.minimo_ph IS DISTINCT FROM NEW.minimo_ph THEN
      v_campo := v_campo || 'MINIMO_PH'::text; v_anterior := v_anterior || trim_scale(OLD.minimo_ph)::text; v_atual := v_atual || trim_scale(NEW.minimo_ph)::text;
    END IF;
    IF OLD.limite_ph_maturado IS DISTINCT FROM NEW.limite_ph_maturado THEN
      v_campo := v_campo || 'LIMITE_PH_MATURADO'::text; v_anterior := v_anterior || trim_scale(OLD.limite_ph_maturado)::text; v_atual := v_atual || trim_scale(NEW.limite_ph_maturado)::text;
    END IF;
    IF OLD.minimo_ph_maturado IS DISTINCT FROM NEW.minimo_ph_maturado THEN
      v_campo := v_campo || 'MINIMO_PH_MATURADO'::text; v_anterior := v_anterior || trim_scale(OLD.minimo_ph_maturado)::text; v_atual := v_atual || trim_scale(NEW.minimo_ph_maturado)::text;
    END IF;
    IF OLD.mercado_interno IS DISTINCT FROM NEW.mercado_interno THEN
      v_campo := v_campo || 'MERCADO_INTERNO'::text; v_anterior := v_anterior || trim_scale(OLD.mercado_interno)::text; v_atual := v_atual || trim_scale(NEW.mercado_interno)::text;
    END IF;
    IF OLD.tipo_destino IS DISTINCT FROM NEW.tipo_destino THEN
      v_campo := v_campo || 'TIPO_DESTINO'::text; v_anterior := v_anterior || OLD.tipo_destino::text; v_atual := v_atual || NEW.tipo_destino::text;
    END IF;
    IF OLD.texto_adicional IS DISTINCT FROM NEW.texto_adicional THEN
      v_campo := v_campo || 'TEXTO_ADICIONAL'::text; v_anterior := v_anterior || OLD.texto_adicional::text; v_atual := v_atual || NEW.texto_adicional::text;
    END IF;
    IF OLD.data_producao_data_abate IS DISTINCT FROM NEW.data_producao_data_abate THEN
      v_campo := v_campo || 'DATA_PRODUCAO_DATA_ABATE'::text; v_anterior := v_anterior || trim_scale(OLD.data_producao_data_abate)::text; v_atual := v_atual || trim_scale(NEW.data_producao_data_abate)::text;
    END IF;
    IF OLD.validar_sexo_carcaca_quarteio IS DISTINCT FROM NEW.validar_sexo_carcaca_quarteio THEN
      v_campo := v_campo || 'VALIDAR_SEXO_CARCACA_QUARTEIO'::text; v_anterior := v_anterior || trim_scale(OLD.validar_sexo_carcaca_quarteio)::text; v_atual := v_atual || trim_scale(NEW.validar_sexo_carcaca_quarteio)::text;
    END IF;
    IF OLD.prioridade IS DISTINCT FROM NEW.prioridade THEN
      v_campo := v_campo || 'PRIORIDADE'::text; v_anterior := v_anterior || OLD.prioridade::text; v_atual := v_atual || NEW.prioridade::text;
    END IF;
    IF OLD.lote_abate_testeira IS DISTINCT FROM NEW.lote_abate_testeira THEN
      v_campo := v_campo || 'LOTE_ABATE_TESTEIRA'::text; v_anterior := v_anterior || trim_scale(OLD.lote_abate_testeira)::text; v_atual := v_atual || trim_scale(NEW.lote_abate_testeira)::text;
    END IF;
    IF OLD.exige_conferencia_assinatura IS DISTINCT FROM NEW.exige_conferencia_assinatura THEN
      v_campo := v_campo || 'EXIGE_CONFERENCIA_ASSINATURA'::text; v_anterior := v_anterior || trim_scale(OLD.exige_conferencia_assinatura)::text; v_atual := v_atual || trim_scale(NEW.exige_conferencia_assinatura)::text;
    END IF;
    IF OLD.ativo IS DISTINCT FROM NEW.ativo THEN
      v_campo := v_campo || 'ATIVO'::text; v_anterior := v_anterior || trim_scale(OLD.ativo)::text; v_atual := v_atual || trim_scale(NEW.ativo)::text;
    END IF;
    IF OLD.usuario_desativacao IS DISTINCT FROM NEW.usuario_desativacao THEN
      v_campo := v_campo || 'USUARIO_DESATIVACAO'::text; v_anterior := v_anterior || OLD.usuario_desativacao::text; v_atual := v_atual || NEW.usuario_desativacao::text;
    END IF;
    IF OLD.data_desativacao IS DISTINCT FROM NEW.data_desativacao THEN
      v_campo := v_campo || 'DATA_DESATIVACAO'::text; v_anterior := v_anterior || to_char(OLD.data_desativacao, 'YYYY-MM-DD HH24:MI:SS'); v_atual := v_atual || to_char(NEW.data_desativacao, 'YYYY-MM-DD HH24:MI:SS');
    END IF;
    IF OLD.motivo_desclass_cronologia IS DISTINCT FROM NEW.motivo_desclass_cronologia THEN
      v_campo := v_campo || 'MOTIVO_DESCLASS_CRONOLOGIA'::text; v_anterior := v_anterior || OLD.motivo_desclass_cronologia::text; v_atual := v_atual || NEW.motivo_desclass_cronologia::text;
    END IF;
    IF OLD.exige_etiqueta_interna IS DISTINCT FROM NEW.exige_etiqueta_interna THEN
      v_campo := v_campo || 'EXIGE_ETIQUETA_INTERNA'::text; v_anterior := v_anterior || trim_scale(OLD.exige_etiqueta_interna)::text; v_atual := v_atual || trim_scale(NEW.exige_etiqueta_interna)::text;
    END IF;
    IF OLD.rebaixa_procedencia_lote_aut IS DISTINCT FROM NEW.rebaixa_procedencia_lote_aut THEN
      v_campo := v_campo || 'REBAIXA_PROCEDENCIA_LOTE_AUT'::text; v_anterior := v_anterior || trim_scale(OLD.rebaixa_procedencia_lote_aut)::text; v_atual := v_atual || trim_scale(NEW.rebaixa_procedencia_lote_aut)::text;
    END IF;
    IF OLD.rastreado IS DISTINCT FROM NEW.rastreado THEN
      v_campo := v_campo || 'RASTREADO'::text; v_anterior := v_anterior || trim_scale(OLD.rastreado)::text; v_atual := v_atual || trim_scale(NEW.rastreado)::text;
    END IF;
    IF OLD.utiliza_separacao_lote IS DISTINCT FROM NEW.utiliza_separacao_lote THEN
      v_campo := v_campo || 'UTILIZA_SEPARACAO_LOTE'::text; v_anterior := v_anterior || trim_scale(OLD.utiliza_separacao_lote)::text; v_atual := v_atual || trim_scale(NEW.utiliza_separacao_lote)::text;
    END IF;
    IF OLD.qtde_maxima_kg_lote IS DISTINCT FROM NEW.qtde_maxima_kg_lote THEN
      v_campo := v_campo || 'QTDE_MAXIMA_KG_LOTE'::text; v_anterior := v_anterior || trim_scale(OLD.qtde_maxima_kg_lote)::text; v_atual := v_atual || trim_scale(NEW.qtde_maxima_kg_lote)::text;
    END IF;
    IF OLD.formatacao_lote IS DISTINCT FROM NEW.formatacao_lote THEN
      v_campo := v_campo || 'FORMATACAO_LOTE'::text; v_anterior := v_anterior || OLD.formatacao_lote::text; v_atual := v_atual || NEW.formatacao_lote::text;
    END IF;
    IF OLD.tempo_parada_lote IS DISTINCT FROM NEW.tempo_parada_lote THEN
      v_campo := v_campo || 'TEMPO_PARADA_LOTE'::text; v_anterior := v_anterior || trim_scale(OLD.tempo_parada_lote)::text; v_atual := v_atual || trim_scale(NEW.tempo_parada_lote)::text;
    END IF;
    IF OLD.coleta_primeira_caixa_lote IS DISTINCT FROM NEW.coleta_primeira_caixa_lote THEN
      v_campo := v_campo || 'COLETA_PRIMEIRA_CAIXA_LOTE'::text; v_anterior := v_anterior || trim_scale(OLD.coleta_primeira_caixa_lote)::text; v_atual := v_atual || trim_scale(NEW.coleta_primeira_caixa_lote)::text;
    END IF;
    IF OLD.coleta_aleatoria_caixa_lote IS DISTINCT FROM NEW.coleta_aleatoria_caixa_lote THEN
      v_campo := v_campo || 'COLETA_ALEATORIA_CAIXA_LOTE'::text; v_anterior := v_anterior || trim_scale(OLD.coleta_aleatoria_caixa_lote)::text; v_atual := v_atual || trim_scale(NEW.coleta_aleatoria_caixa_lote)::text;
    END IF;
    IF OLD.qtde_caixa_coleta_lote IS DISTINCT FROM NEW.qtde_caixa_coleta_lote THEN
      v_campo := v_campo || 'QTDE_CAIXA_COLETA_LOTE'::text; v_anterior := v_anterior || trim_scale(OLD.qtde_caixa_coleta_lote)::text; v_atual := v_atual || trim_scale(NEW.qtde_caixa_coleta_lote)::text;
    END IF;
    IF OLD.coleta_ultima_caixa_lote IS DISTINCT FROM NEW.coleta_ultima_caixa_lote THEN
      v_campo := v_campo || 'COLETA_ULTIMA_CAIXA_LOTE'::text; v_anterior := v_anterior || trim_scale(OLD.coleta_ultima_caixa_lote)::text; v_atual := v_atual || trim_scale(NEW.coleta_ultima_caixa_lote)::text;
    END IF;
    IF OLD.utiliza_coleta_lote IS DISTINCT FROM NEW.utiliza_coleta_lote THEN
      v_campo := v_campo || 'UTILIZA_COLETA_LOTE'::text; v_anterior := v_anterior || trim_scale(OLD.utiliza_coleta_lote)::text; v_atual := v_atual || trim_scale(NEW.utiliza_coleta_lote)::text;
    END IF;
    IF OLD.controle_lote_por_op IS DISTINCT FROM NEW.controle_lote_por_op THEN
      v_campo := v_campo || 'CONTROLE_LOTE_POR_OP'::text; v_anterior := v_anterior || trim_scale(OLD.controle_lote_por_op)::text; v_atual := v_atual || trim_scale(NEW.controle_lote_por_op)::text;
    END IF;
    IF OLD.utiliza_classificacao_chile IS DISTINCT FROM NEW.utiliza_classificacao_chile THEN
      v_campo := v_campo || 'UTILIZA_CLASSIFICACAO_CHILE'::text; v_anterior := v_anterior || trim_scale(OLD.utiliza_classificacao_chile)::text; v_atual := v_atual || trim_scale(NEW.utiliza_classificacao_chile)::text;
    END IF;
    IF OLD.exige_controle_contra_marca IS DISTINCT FROM NEW.exige_controle_contra_marca THEN
      v_campo := v_campo || 'EXIGE_CONTROLE_CONTRA_MARCA'::text; v_anterior := v_anterior || trim_scale(OLD.exige_controle_contra_marca)::text; v_atual := v_atual || trim_scale(NEW.exige_controle_contra_marca)::text;
    END IF;
    IF OLD.gerar_producao_bloqueada IS DISTINCT FROM NEW.gerar_producao_bloqueada THEN
      v_campo := v_campo || 'GERAR_PRODUCAO_BLOQUEADA'::text; v_anterior := v_anterior || trim_scale(OLD.gerar_producao_bloqueada)::text; v_atual := v_atual || trim_scale(NEW.gerar_producao_bloqueada)::text;
    END IF;
    IF OLD.id_setor_industria IS DISTINCT FROM NEW.id_setor_industria THEN
      v_campo := v_campo || 'ID_SETOR_INDUSTRIA'::text; v_anterior := v_anterior || trim_scale(OLD.id_setor_industria)::text; v_atual := v_atual || trim_scale(NEW.id_setor_industria)::text;
    END IF;
    IF OLD.id_motivo_bloqueio IS DISTINCT FROM NEW.id_motivo_bloqueio THEN
      v_campo := v_campo || 'ID_MOTIVO_BLOQUEIO'::text; v_anterior := v_anterior || trim_scale(OLD.id_motivo_bloqueio)::text; v_atual := v_atual || trim_scale(NEW.id_motivo_bloqueio)::text;
    END IF;
    IF OLD.observacao_bloqueio IS DISTINCT FROM NEW.observacao_bloqueio THEN
      v_campo := v_campo || 'OBSERVACAO_BLOQUEIO'::text; v_anterior := v_anterior || OLD.observacao_bloqueio::text; v_atual := v_atual || NEW.observacao_bloqueio::text;
    END IF;
    IF OLD.volume_maximo_contra_marca IS DISTINCT FROM NEW.volume_maximo_contra_marca THEN
      v_campo := v_campo || 'VOLUME_MAXIMO_CONTRA_MARCA'::text; v_anterior := v_anterior || trim_scale(OLD.volume_maximo_contra_marca)::text; v_atual := v_atual || trim_scale(NEW.volume_maximo_contra_marca)::text;
    END IF;
    IF OLD.peso_maximo_contra_marca IS DISTINCT FROM NEW.peso_maximo_contra_marca THEN
      v_campo := v_campo || 'PESO_MAXIMO_CONTRA_MARCA'::text; v_anterior := v_anterior || trim_scale(OLD.peso_maximo_contra_marca)::text; v_atual := v_atual || trim_scale(NEW.peso_maximo_contra_marca)::text;
    END IF;
  END IF;
  IF cardinality(v_campo) > 0 THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE', v_chave, c.campo, c.anterior, c.atual
      FROM unnest(v_campo, v_anterior, v_atual) c (campo, anterior, atual);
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
DECLARE
  v_chave     text;
  v_campo     text[] := '{}';
  v_anterior  text[] := '{}';
  v_atual     text[] := '{}';
BEGIN
  IF TG_OP = 'INSERT' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text;
    IF NEW.id_pais IS NOT NULL THEN
      v_campo := v_campo || 'ID_PAIS'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.id_pais)::text;
    END IF;
  ELSIF TG_OP = 'DELETE' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(OLD.id_destino_abate)::text;
    IF OLD.id_pais IS NOT NULL THEN
      v_campo := v_campo || 'ID_PAIS'::text; v_anterior := v_anterior || trim_scale(OLD.id_pais)::text; v_atual := v_atual || NULL::text;
    END IF;
  END IF;
  IF cardinality(v_campo) > 0 THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_PAIS', v_chave, c.campo, c.anterior, c.atual
      FROM unnest(v_campo, v_anterior, v_atual) c (campo, anterior, atual);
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
DECLARE
  v_chave     text;
  v_campo     text[] := '{}';
  v_anterior  text[] := '{}';
  v_atual     text[] := '{}';
BEGIN
  IF TG_OP = 'INSERT' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text;
    IF NEW.id_destino_procedencia IS NOT NULL THEN
      v_campo := v_campo || 'ID_DESTINO_PROCEDENCIA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.id_destino_procedencia)::text;
    END IF;
  ELSIF TG_OP = 'UPDATE' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text || ';' || 'ID_DESTINO_PROCEDENCIA=' || trim_scale(NEW.id_destino_procedencia)::text;
    IF OLD.permitir IS DISTINCT FROM NEW.permitir THEN
      v_campo := v_campo || 'PERMITIR'::text; v_anterior := v_anterior || trim_scale(OLD.permitir)::text; v_atual := v_atual || trim_scale(NEW.permitir)::text;
    END IF;
    IF OLD.exige_classificacao_chile IS DISTINCT FROM NEW.exige_classificacao_chile THEN
      v_campo := v_campo || 'EXIGE_CLASSIFICACAO_CHILE'::text; v_anterior := v_anterior || trim_scale(OLD.exige_classificacao_chile)::text; v_atual := v_atual || trim_scale(NEW.exige_classificacao_chile)::text;
    END IF;
    IF OLD.classificacoes_permitidas IS DISTINCT FROM NEW.classificacoes_permitidas THEN
      v_campo := v_campo || 'CLASSIFICACOES_PERMITIDAS'::text; v_anterior := v_anterior || OLD.classificacoes_permitidas::text; v_atual := v_atual || NEW.classificacoes_permitidas::text;
    END IF;
  ELSIF TG_OP = 'DELETE' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(OLD.id_destino_abate)::text;
    IF OLD.id_destino_procedencia IS NOT NULL THEN
      v_campo := v_campo || 'ID_DESTINO_PROCEDENCIA'::text; v_anterior := v_anterior || trim_scale(OLD.id_destino_procedencia)::text; v_atual := v_atual || NULL::text;
    END IF;
  END IF;
  IF cardinality(v_campo) > 0 THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_PROCEDENCIA', v_chave, c.campo, c.anterior, c.atual
      FROM unnest(v_campo, v_anterior, v_atual) c (campo, anterior, atual);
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
DECLARE
  v_chave     text;
  v_campo     text[] := '{}';
  v_anterior  text[] := '{}';
  v_atual     text[] := '{}';
BEGIN
  IF TG_OP = 'INSERT' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text || ';' || 'ID_DESTINO_ABATE_CLASS_CARCACA=' || trim_scale(NEW.id_destino_abate_class_carcaca)::text;
    IF NEW.id_destino_abate_class_carcaca IS NOT NULL THEN
      v_campo := v_campo || 'ID_DESTINO_ABATE_CLASS_CARCACA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.id_destino_abate_class_carcaca)::text;
    END IF;
    IF NEW.id_destino_abate IS NOT NULL THEN
      v_campo := v_campo || 'ID_DESTINO_ABATE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.id_destino_abate)::text;
    END IF;
    IF NEW.id_idade IS NOT NULL THEN
      v_campo := v_campo || 'ID_IDADE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.id_idade)::text;
    END IF;
    IF NEW.sexo IS NOT NULL THEN
      v_campo := v_campo || 'SEXO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.sexo::text;
    END IF;
    IF NEW.classificacao_idade_sexo IS NOT NULL THEN
      v_campo := v_campo || 'CLASSIFICACAO_IDADE_SEXO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.classificacao_idade_sexo::text;
    END IF;
    IF NEW.peso_inicial IS NOT NULL THEN
      v_campo := v_campo || 'PESO_INICIAL'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.peso_inicial)::text;
    END IF;
    IF NEW.peso_final IS NOT NULL THEN
      v_campo := v_campo || 'PESO_FINAL'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.peso_final)::text;
    END IF;
    IF NEW.classificacao_peso IS NOT NULL THEN
      v_campo := v_campo || 'CLASSIFICACAO_PESO'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.classificacao_peso::text;
    END IF;
    IF NEW.id_qualidade_carcaca IS NOT NULL THEN
      v_campo := v_campo || 'ID_QUALIDADE_CARCACA'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || trim_scale(NEW.id_qualidade_carcaca)::text;
    END IF;
    IF NEW.classificacao_qualidade IS NOT NULL THEN
      v_campo := v_campo || 'CLASSIFICACAO_QUALIDADE'::text; v_anterior := v_anterior || NULL::text; v_atual := v_atual || NEW.classificacao_qualidade::text;
    END IF;
  ELSIF TG_OP = 'UPDATE' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(NEW.id_destino_abate)::text || ';' || 'ID_DESTINO_ABATE_CLASS_CARCACA=' || trim_scale(NEW.id_destino_abate_class_carcaca)::text;
    IF OLD.id_destino_abate_class_carcaca IS DISTINCT FROM NEW.id_destino_abate_class_carcaca THEN
      v_campo := v_campo || 'ID_DESTINO_ABATE_CLASS_CARCACA'::text; v_anterior := v_anterior || trim_scale(OLD.id_destino_abate_class_carcaca)::text; v_atual := v_atual || trim_scale(NEW.id_destino_abate_class_carcaca)::text;
    END IF;
    IF OLD.id_destino_abate IS DISTINCT FROM NEW.id_destino_abate THEN
      v_campo := v_campo || 'ID_DESTINO_ABATE'::text; v_anterior := v_anterior || trim_scale(OLD.id_destino_abate)::text; v_atual := v_atual || trim_scale(NEW.id_destino_abate)::text;
    END IF;
    IF OLD.id_idade IS DISTINCT FROM NEW.id_idade THEN
      v_campo := v_campo || 'ID_IDADE'::text; v_anterior := v_anterior || trim_scale(OLD.id_idade)::text; v_atual := v_atual || trim_scale(NEW.id_idade)::text;
    END IF;
    IF OLD.sexo IS DISTINCT FROM NEW.sexo THEN
      v_campo := v_campo || 'SEXO'::text; v_anterior := v_anterior || OLD.sexo::text; v_atual := v_atual || NEW.sexo::text;
    END IF;
    IF OLD.classificacao_idade_sexo IS DISTINCT FROM NEW.classificacao_idade_sexo THEN
      v_campo := v_campo || 'CLASSIFICACAO_IDADE_SEXO'::text; v_anterior := v_anterior || OLD.classificacao_idade_sexo::text; v_atual := v_atual || NEW.classificacao_idade_sexo::text;
    END IF;
    IF OLD.peso_inicial IS DISTINCT FROM NEW.peso_inicial THEN
      v_campo := v_campo || 'PESO_INICIAL'::text; v_anterior := v_anterior || trim_scale(OLD.peso_inicial)::text; v_atual := v_atual || trim_scale(NEW.peso_inicial)::text;
    END IF;
    IF OLD.peso_final IS DISTINCT FROM NEW.peso_final THEN
      v_campo := v_campo || 'PESO_FINAL'::text; v_anterior := v_anterior || trim_scale(OLD.peso_final)::text; v_atual := v_atual || trim_scale(NEW.peso_final)::text;
    END IF;
    IF OLD.classificacao_peso IS DISTINCT FROM NEW.classificacao_peso THEN
      v_campo := v_campo || 'CLASSIFICACAO_PESO'::text; v_anterior := v_anterior || OLD.classificacao_peso::text; v_atual := v_atual || NEW.classificacao_peso::text;
    END IF;
    IF OLD.id_qualidade_carcaca IS DISTINCT FROM NEW.id_qualidade_carcaca THEN
      v_campo := v_campo || 'ID_QUALIDADE_CARCACA'::text; v_anterior := v_anterior || trim_scale(OLD.id_qualidade_carcaca)::text; v_atual := v_atual || trim_scale(NEW.id_qualidade_carcaca)::text;
    END IF;
    IF OLD.classificacao_qualidade IS DISTINCT FROM NEW.classificacao_qualidade THEN
      v_campo := v_campo || 'CLASSIFICACAO_QUALIDADE'::text; v_anterior := v_anterior || OLD.classificacao_qualidade::text; v_atual := v_atual || NEW.classificacao_qualidade::text;
    END IF;
  ELSIF TG_OP = 'DELETE' THEN
    v_chave := 'ID_DESTINO_ABATE=' || trim_scale(OLD.id_destino_abate)::text || ';' || 'ID_DESTINO_ABATE_CLASS_CARCACA=' || trim_scale(OLD.id_destino_abate_class_carcaca)::text;
    IF OLD.id_destino_abate_class_carcaca IS NOT NULL THEN
      v_campo := v_campo || 'ID_DESTINO_ABATE_CLASS_CARCACA'::text; v_anterior := v_anterior || trim_scale(OLD.id_destino_abate_class_carcaca)::text; v_atual := v_atual || NULL::text;
    END IF;
    IF OLD.id_destino_abate IS NOT NULL THEN
      v_campo := v_campo || 'ID_DESTINO_ABATE'::text; v_anterior := v_anterior || trim_scale(OLD.id_destino_abate)::text; v_atual := v_atual || NULL::text;
    END IF;
    IF OLD.id_idade IS NOT NULL THEN
      v_campo := v_campo || 'ID_IDADE'::text; v_anterior := v_anterior || trim_scale(OLD.id_idade)::text; v_atual := v_atual || NULL::text;
    END IF;
    IF OLD.sexo IS NOT NULL THEN
      v_campo := v_campo || 'SEXO'::text; v_anterior := v_anterior || OLD.sexo::text; v_atual := v_atual || NULL::text;
    END IF;
    IF OLD.classificacao_idade_sexo IS NOT NULL THEN
      v_campo := v_campo || 'CLASSIFICACAO_IDADE_SEXO'::text; v_anterior := v_anterior || OLD.classificacao_idade_sexo::text; v_atual := v_atual || NULL::text;
    END IF;
    IF OLD.peso_inicial IS NOT NULL THEN
      v_campo := v_campo || 'PESO_INICIAL'::text; v_anterior := v_anterior || trim_scale(OLD.peso_inicial)::text; v_atual := v_atual || NULL::text;
    END IF;
    IF OLD.peso_final IS NOT NULL THEN
      v_campo := v_campo || 'PESO_FINAL'::text; v_anterior := v_anterior || trim_scale(OLD.peso_final)::text; v_atual := v_atual || NULL::text;
    END IF;
    IF OLD.classificacao_peso IS NOT NULL THEN
      v_campo := v_campo || 'CLASSIFICACAO_PESO'::text; v_anterior := v_anterior || OLD.classificacao_peso::text; v_atual := v_atual || NULL::text;
    END IF;
    IF OLD.id_qualidade_carcaca IS NOT NULL THEN
      v_campo := v_campo || 'ID_QUALIDADE_CARCACA'::text; v_anterior := v_anterior || trim_scale(OLD.id_qualidade_carcaca)::text; v_atual := v_atual || NULL::text;
    END IF;
    IF OLD.classificacao_qualidade IS NOT NULL THEN
      v_campo := v_campo || 'CLASSIFICACAO_QUALIDADE'::text; v_anterior := v_anterior || OLD.classificacao_qualidade::text; v_atual := v_atual || NULL::text;
    END IF;
  END IF;
  IF cardinality(v_campo) > 0 THEN
    INSERT INTO vorna.parametro_log
             (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    SELECT localtimestamp(0), upper(session_user::text), 'VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA', v_chave, c.campo, c.anterior, c.atual
      FROM unnest(v_campo, v_anterior, v_atual) c (campo, anterior, atual);
  END IF;
  RETURN NULL;
END
$$;
/

CREATE TRIGGER tg_destino_abate_class_log
AFTER INSERT OR UPDATE OR DELETE ON vorna_pec.destino_abate_class_carcaca
FOR EACH ROW EXECUTE FUNCTION vorna_pec.tg_destino_abate_class_log();
/
