#pragma once
// Opening the store. Every connection to a VEX database file goes through
// abreConexao, which sets durability (rollback journal, synchronous=FULL),
// SQLite's defensive settings (defensive mode, trusted_schema off: the schema
// of a file from outside, opened or attached, runs nothing but innocuous
// functions) and registers Unicode-aware upper(), lower() and LIKE, so "São
// Paulo" and "SÃO PAULO" compare as the system expects (SQLite folds only ASCII).
#include "core/common/base/VexErro.h"

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace vex
{

struct OpcoesConexao {
    bool somenteExistente = false; // a missing file is an error instead of a new, empty store
    bool somenteLeitura = false; // nothing can be written; SQLite never creates the file then
};

// What abreConexao throws. texto() is the whole message; causa() the driver's
// own text (empty for a missing file) and aberta() whether the file was open
// when its set-up failed, for a caller that words the failure its own way.
class ErroConexao : public ErroBanco
{
public:
    ErroConexao(const QString& texto, const QString& causa, bool aberta)
        : ErroBanco(texto)
        , m_causa(causa)
        , m_aberta(aberta)
    {
    }
    const QString& causa() const noexcept { return m_causa; }
    bool aberta() const noexcept { return m_aberta; }

private:
    QString m_causa;
    bool m_aberta;
};

// Opens the SQLite file as a named Qt connection, creating it when missing
// unless opcoes say otherwise. A connection of the same name is replaced.
// Throws ErroConexao: "Banco de dados não encontrado: <arquivo>" for a missing
// file with somenteExistente, "Não foi possível abrir o banco de dados
// <arquivo>: <causa>" when it cannot be opened, the driver's text alone when
// the set-up fails (a file whose schema cannot be read; the connection then
// stays open under its name, as the caller may still close it).
QSqlDatabase abreConexao(const QString& arquivo, const QString& nomeConexao, const OpcoesConexao& opcoes);

// The same with only somenteExistente chosen.
inline QSqlDatabase abreConexao(
    const QString& arquivo, const QString& nomeConexao, bool somenteExistente = false)
{
    return abreConexao(arquivo, nomeConexao, OpcoesConexao { .somenteExistente = somenteExistente });
}

// Closes and removes a named connection (no-op when it does not exist).
void fechaConexao(const QString& nomeConexao);

// The native SQLite handle of an open QSQLITE connection; nullptr for any
// other driver (callers then fall back to plain Qt statements).
sqlite3* handleSqlite(const QSqlDatabase& db);

// Unicode LIKE as the store evaluates it: '%' any run, '_' one character,
// case folded; escape (when not null) quotes the next character.
bool comparaLike(const QString& padrao, const QString& texto, QChar escape = QChar());

} // namespace vex
