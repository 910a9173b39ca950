-- Upgrade step 2: the database records the version of its schema.
--
-- Step 1 is the schema as the first builds made it (schema.sql, written
-- for each backend); a database without vorna.versao_esquema has version 1.
-- Every later change of the schema is one file upgrade_NNN_name.sql here, NNN
-- its version, with a section per backend in that backend's own SQL. The runner
-- runs a section in one transaction together with the version bump
-- (UPDATE vorna.versao_esquema SET versao = NNN), and refuses the step when a
-- table has fewer rows after it than before: a step that reshapes a table
-- copies its rows. Statements end with ";" at the end of a line; a trigger or
-- a function ends with a line holding "/".

-- @sqlite
CREATE TABLE "vorna.versao_esquema" (
  versao  NUMBER(6) NOT NULL
);
INSERT INTO "vorna.versao_esquema" (versao) VALUES (1);

-- @postgres
CREATE TABLE vorna.versao_esquema (
  versao  numeric(6) NOT NULL
);
INSERT INTO vorna.versao_esquema (versao) VALUES (1);
-- every login reads it before anything else
GRANT SELECT ON vorna.versao_esquema TO PUBLIC;
