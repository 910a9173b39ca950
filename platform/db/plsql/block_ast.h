#pragma once
#include "platform/db/value.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorna::db::plsql {

// A value the runner binds into a statement: a variable, a field of a loop
// record, or an attribute of the last SQL statement.
struct BindRef {
    enum class Kind { Variable, Field, RowCount, Found, NotFound, ErrorMessage, ErrorCode };
    std::string name;   // the marker's name in the statement text, without ':'
    Kind kind = Kind::Variable;
    int slot = -1;      // variable or record slot
    std::string field;  // for Field
};

// Oracle SQL with the block's own names turned into bind markers.
struct SqlText {
    std::string text;
    std::vector<BindRef> binds;
};

// An expression or condition simple enough to evaluate without the server:
// literals, variables, markers, comparisons, IS [NOT] NULL, AND, OR, NOT.
struct LocalExpr {
    enum class Kind { Literal, Ref, HostBind, Compare, IsNull, IsNotNull, Not, And, Or };
    Kind kind = Kind::Literal;
    Value literal;
    BindRef ref;              // Ref
    std::string host;         // HostBind: name without ':'
    std::string op;           // Compare: = <> < <= > >=
    std::vector<LocalExpr> args;
};

// An expression: evaluated locally when it can be, else by the server as
// "SELECT expr FROM DUAL" (a condition as CASE WHEN cond THEN 1 ELSE 0 END).
struct Expr {
    SqlText sql;
    std::optional<LocalExpr> local;
};

enum class VarType { Untyped, Number, Text, Date, Boolean, Bytes };

struct Declaration {
    std::string name;
    int slot = -1;
    VarType type = VarType::Untyped;
    bool constant = false;
    bool notNull = false;
    bool record = false;  // table%ROWTYPE: a record filled by SELECT * INTO
    std::optional<Expr> init;
};

struct Statement;
using Body = std::vector<Statement>;

struct Handler {
    std::vector<std::string> exceptions;  // upper case: NO_DATA_FOUND, OTHERS, ...
    Body body;
};

struct Block {
    std::vector<Declaration> declarations;
    Body body;
    std::vector<Handler> handlers;
};

struct Target {
    int slot = -1;
    VarType type = VarType::Untyped;
    bool constant = false;
    std::string name;
};

struct Statement {
    enum class Kind {
        Null, Sql, SelectInto, Assign, If, CursorLoop, NumericLoop, Loop, While, Exit, Return,
        Raise, RaiseApplicationError, Commit, Rollback, Call, Nested
    };
    Kind kind = Kind::Null;
    std::string source;                  // the statement as written, for error messages
    SqlText sql;                         // Sql, SelectInto, CursorLoop (the query), Call
    std::vector<Target> into;            // SelectInto
    int intoRecord = -1;                 // SelectInto a %ROWTYPE record: its slot
    Target target;                       // Assign; NumericLoop's counter
    std::vector<Expr> exprs;             // Assign: value; If/ELSIF: conditions; While/Exit: condition;
                                         // NumericLoop: low, high; RaiseApplicationError: code, message
    std::vector<Body> branches;          // If: one per condition, then ELSE if present; loops: the body
    bool reverse = false;                // NumericLoop
    int record = -1;                     // CursorLoop: the record's slot
    std::string exception;               // Raise: the name, empty to re-raise
    std::shared_ptr<Block> nested;       // Nested
};

// A parsed anonymous block, shared by every run of the same text.
struct ParsedBlock {
    Block block;
    int slots = 0;                       // variables and records
    std::vector<std::string> hostBinds;  // distinct host markers in order of first appearance
    std::vector<const SqlText*> statements;  // every text the server will see, for checking up front
    mutable std::atomic<bool> checked[2] = {false, false};
};

}  // namespace vorna::db::plsql
