-- Upgrade step 3: on SQLite the sequences live in the database file itself
-- (the engine's table ora_sequence), so that the file alone is the whole
-- database. Each sequence goes on above the largest key of the table it
-- numbers; the positions an earlier build kept in the side file PATH-seq are
-- merged in by the engine at the next open (the higher wins), and the side
-- file is then renamed. PostgreSQL's sequences are in its database already.

-- @sqlite
CREATE TABLE IF NOT EXISTS ora_sequence (
  name        TEXT PRIMARY KEY,
  last_value  INTEGER NOT NULL,
  increment   INTEGER NOT NULL
);
INSERT INTO ora_sequence (name, last_value, increment)
SELECT 'vorna_pec.sq_destino_abate', CAST(COALESCE(MAX(id_destino_abate), 0) AS INTEGER), 1
  FROM "vorna_pec.destino_abate" WHERE 1
    ON CONFLICT (name) DO UPDATE SET last_value = MAX(last_value, excluded.last_value);
INSERT INTO ora_sequence (name, last_value, increment)
SELECT 'vorna_pec.sq_destino_abate_procedencia', CAST(COALESCE(MAX(id_destino_abate_procedencia), 0) AS INTEGER), 1
  FROM "vorna_pec.destino_abate_procedencia" WHERE 1
    ON CONFLICT (name) DO UPDATE SET last_value = MAX(last_value, excluded.last_value);
INSERT INTO ora_sequence (name, last_value, increment)
SELECT 'vorna_pec.sq_destino_abate_pais', CAST(COALESCE(MAX(id_destino_abate_pais), 0) AS INTEGER), 1
  FROM "vorna_pec.destino_abate_pais" WHERE 1
    ON CONFLICT (name) DO UPDATE SET last_value = MAX(last_value, excluded.last_value);
INSERT INTO ora_sequence (name, last_value, increment)
SELECT 'vorna_pec.sq_destino_abate_class_carcaca', CAST(COALESCE(MAX(id_destino_abate_class_carcaca), 0) AS INTEGER), 1
  FROM "vorna_pec.destino_abate_class_carcaca" WHERE 1
    ON CONFLICT (name) DO UPDATE SET last_value = MAX(last_value, excluded.last_value);
INSERT INTO ora_sequence (name, last_value, increment)
SELECT 'vorna_pec.sq_sigla_ident_rastreabilidade', CAST(COALESCE(MAX(id_sigla_ident_rastreabilidade), 0) AS INTEGER), 1
  FROM "vorna_pec.sigla_ident_rastreabilidade" WHERE 1
    ON CONFLICT (name) DO UPDATE SET last_value = MAX(last_value, excluded.last_value);

-- @postgres
