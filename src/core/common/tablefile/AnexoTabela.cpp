#include "core/common/tablefile/AnexoTabela.h"

#include "core/common/base/Arquivos.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/SqlTexto.h"
#include "core/common/tablefile/SqlInterno.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace vex
{
namespace
{

QString aliasBase(const QString& arquivo)
{
    // The base name is cut to 40 characters before mapping: "GInfCadc.v2.dat" gives "GINFCADC_V2"
    // and so the alias "tf_GINFCADC_V2".
    QString base = QFileInfo(arquivo).completeBaseName().toUpper().left(40);
    for (QChar& c : base) {
        const char16_t u = c.unicode();
        if (!((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'))
            c = QLatin1Char('_');
    }
    return QStringLiteral("tf_") + base;
}

QSet<QString> schemasEmUso(const QSqlDatabase& db)
{
    QSet<QString> r;
    QSqlQuery q = executaComando(
        db, QStringLiteral("PRAGMA database_list"), {}, QStringLiteral("Erro ao listar os bancos anexados"));
    while (q.next())
        r.insert(q.value(1).toString().toUpper());
    return r;
}

} // namespace

QString anexa(const QSqlDatabase& db, const QString& arquivoDat)
{
    const QFileInfo fi(arquivoDat);
    const QString arquivo = localizaSemCaixa(fi.absolutePath(), fi.fileName());
    if (arquivo.isEmpty())
        throw VexErro(
            QStringLiteral("Arquivo de tabela não encontrado: %1").arg(QDir::toNativeSeparators(arquivoDat)));

    const QString base = aliasBase(arquivo);
    const QSet<QString> emUso = schemasEmUso(db);
    QString alias = base;
    // If tf_GINFCADC and tf_GINFCADC_2 are both attached, the loop stops at tf_GINFCADC_3.
    for (int n = 2; emUso.contains(alias.toUpper()); ++n)
        alias = base + QLatin1Char('_') + QString::number(n);

    const QString contexto
        = QStringLiteral("Não foi possível anexar a tabela %1").arg(QDir::toNativeSeparators(arquivo));
    executaComando(db, QStringLiteral("ATTACH DATABASE :arquivo AS %1").arg(citaIdentificador(alias)),
        { { QStringLiteral(":arquivo"), QFileInfo(arquivo).absoluteFilePath() } }, contexto);
    // ATTACH reads the file lazily; reading the schema now turns a file that
    // is not a database into an error here rather than in the caller's statement.
    try {
        executaComando(db,
            QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(citaIdentificador(alias)), {},
            contexto);
    } catch (...) {
        // The detach uses a separate query whose result is ignored, so the rethrown exception is
        // still the probe's error.
        QSqlQuery d(db);
        d.exec(QStringLiteral("DETACH DATABASE %1").arg(citaIdentificador(alias)));
        throw;
    }
    return alias;
}

void desanexa(const QSqlDatabase& db, const QString& alias)
{
    if (!tabela_interno::identificadorSimples(alias))
        throw ErroInterno(QStringLiteral("[desanexa] erro interno: nome de esquema inválido: %1").arg(alias));
    executaComando(db, QStringLiteral("DETACH DATABASE %1").arg(citaIdentificador(alias)), {},
        QStringLiteral("Não foi possível desanexar a tabela %1").arg(alias));
}

TabelaAnexada::TabelaAnexada(const QSqlDatabase& db, const QString& arquivoDat)
    : m_db(db)
    , m_alias(anexa(db, arquivoDat))
{
}

TabelaAnexada::~TabelaAnexada()
{
    if (m_alias.isEmpty())
        return;
    try {
        vex::desanexa(m_db, m_alias);
    } catch (...) {
        // A destructor must not throw; the schema goes when the connection closes.
    }
}

void TabelaAnexada::desanexa()
{
    if (m_alias.isEmpty())
        return;
    const QString alias = m_alias;
    vex::desanexa(m_db, alias);
    // The alias is cleared only after vex::desanexa returns; if it throws, m_alias is kept and the
    // destructor tries the detach again.
    m_alias.clear();
}

} // namespace vex
