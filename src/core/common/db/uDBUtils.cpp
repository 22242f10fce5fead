/*
 * Keeps the default database as a connection name and looks it up again on every call, so routines
 * can run statements without being given a connection. ExisteSQL and ExecutaSQL pass through
 * padraoAberto, which rejects a missing or closed connection, and then run through executaComando
 * with named parameters. The Dataset helpers close the dataset first, then replace its text or
 * parameters, then open or execute it.
 */
#include "core/common/db/uDBUtils.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Dataset.h"
#include "core/common/text/Formata.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vex
{
namespace
{

// The registration: a connection name (a QSqlDatabase copy kept here would
// keep the connection in use after the program removed it).
bool g_registrado = false;
QString g_conexao;

// The registered database, open; rotina names the caller in the internal error.
QSqlDatabase padraoAberto(const QString& rotina)
{
    // A connection that was removed after registration comes back invalid from DatabasePadrao, so
    // it also ends in this error.
    const QSqlDatabase db = DatabasePadrao();
    if (!db.isValid() || !db.isOpen())
        throw ErroInterno(QStringLiteral("[%1] erro interno: nenhum database padrão registrado").arg(rotina));
    return db;
}

} // namespace

void RegistraDatabase(const QSqlDatabase& db)
{
    // Only the flag is tested, so registering the same connection twice also throws.
    // EsqueceDatabasePadrao is the only way to clear it.
    if (g_registrado)
        throw ErroInterno(
            QStringLiteral("Erro interno: \r\n  Apenas um database podera ser registrado como default para "
                           "cada aplicativo\r\n"
                           "  Verifique:\r\n    1- Voce esta registrando mais de um database default ?\r\n"
                           "    2- Voce esta registrando novamente o mesmo database ?\r\n\r\nem caso "
                           "positivo, corrija !\r\n\r\n"));
    g_registrado = true;
    g_conexao = db.connectionName();
}

QSqlDatabase DatabasePadrao()
{
    // Passing false to database() means a closed connection is returned closed rather than opened
    // here.
    if (!g_registrado || !QSqlDatabase::contains(g_conexao))
        return QSqlDatabase();
    return QSqlDatabase::database(g_conexao, false);
}

void EsqueceDatabasePadrao()
{
    g_registrado = false;
    g_conexao.clear();
}

void VerificaFechado(const QSqlDatabase& db)
{
    if (db.isOpen())
        throw ErroInterno(QStringLiteral("Erro interno: \r\n  O database esta aberto.\r\n  Corrija caso ja "
                                         "tenha terminado de debugar seu codigo.\r\n"));
}

bool ExisteSQL(const QString& sql, QString* primeiro, const QVariantMap& parametros)
{
    const QString rotina = QStringLiteral("ExisteSQL");
    QSqlQuery q = executaComando(padraoAberto(rotina), sql, parametros, {}, rotina);
    const bool tem = q.next();
    if (primeiro) {
        // As a field's text: floats the Brazilian way ("1,5").
        const QVariant v = tem ? q.value(0) : QVariant();
        *primeiro = v.isNull()                ? QString()
            : v.typeId() == QMetaType::Double ? FloatToStr(v.toDouble())
                                              : v.toString();
    }
    // The error is looked at only when no row came back, since a statement that yielded a row ran.
    if (!tem && q.lastError().isValid())
        throw ErroBanco(q.lastError().text());
    return tem;
}

bool ExecutaSQL(const QString& sql, const QVariantMap& parametros)
{
    const QString rotina = QStringLiteral("ExecutaSQL");
    QSqlQuery q = executaComando(padraoAberto(rotina), sql, parametros, {}, rotina);
    // numRowsAffected gives -1 when the driver cannot tell, which also returns false.
    return q.numRowsAffected() > 0;
}

bool existeTabela(const QSqlDatabase& db, const QString& tabela)
{
    return executaComando(db,
        QStringLiteral("select 1 from sqlite_master where type = 'table' and lower(name) = lower(:t)"),
        { { QStringLiteral("t"), tabela } })
        .next();
}

bool AbreSQL(Dataset& ds, const QString& sql)
{
    ds.fecha();
    ds.defineSql(sql);
    ds.abre();
    return !ds.vazio();
}

bool ExecutaSQLEm(Dataset& ds, const QString& sql)
{
    ds.fecha();
    ds.defineSql(sql);
    return ds.executa() > 0;
}

void AbreComParametros(Dataset& ds, const QStringList& valores, int n)
{
    ds.fecha();
    // n is the last index, so n + 1 values and parameters are needed. For example, n = 2 with two
    // values fails on 2 >= 2, and the message reports 3 requested.
    if (n >= valores.size() || n >= ds.parametros().size())
        throw ErroInterno(QStringLiteral(
            "[AbreComParametros] erro interno: %1 parâmetros pedidos, %2 valores e %3 parâmetros em %4")
                              .arg(n + 1)
                              .arg(valores.size())
                              .arg(ds.parametros().size())
                              .arg(ds.objectName()));
    for (int i = 0; i <= n; ++i)
        ds.defineParametro(i, valores.at(i));
    ds.abre();
}

} // namespace vex
