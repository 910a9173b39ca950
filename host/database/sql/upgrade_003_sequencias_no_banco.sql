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
-- each sequence and the table it numbers
INSERT INTO ora_sequence (name, last_value, increment)
SELECT name, CAST(COALESCE(largest, 0) AS INTEGER), 1 FROM (
            SELECT 'vorna_pec.sq_destino_abate' AS name, (SELECT MAX(id_destino_abate) FROM "vorna_pec.destino_abate") AS largest
  UNION ALL SELECT 'vorna_pec.sq_destino_abate_procedencia', (SELECT MAX(id_destino_abate_procedencia) FROM "vorna_pec.destino_abate_procedencia")
  UNION ALL SELECT 'vorna_pec.sq_destino_abate_pais', (SELECT MAX(id_destino_abate_pais) FROM "vorna_pec.destino_abate_pais")
  UNION ALL SELECT 'vorna_pec.sq_destino_abate_class_carcaca', (SELECT MAX(id_destino_abate_class_carcaca) FROM "vorna_pec.destino_abate_class_carcaca")
  UNION ALL SELECT 'vorna_pec.sq_sigla_ident_rastreabilidade', (SELECT MAX(id_sigla_ident_rastreabilidade) FROM "vorna_pec.sigla_ident_rastreabilidade")
) WHERE 1
    ON CONFLICT (name) DO UPDATE SET last_value = MAX(last_value, excluded.last_value);

-- @postgres
