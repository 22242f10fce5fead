/*
 * Holds every table definition in one static list, built on first use by joining the detail lists
 * set by set, and answers look-ups over it. Names are matched in any case by linear search, and
 * the two questionnaire lists are picked by name. ddl turns a definition into CREATE TABLE and
 * CREATE INDEX statements.
 */
#include "core/install/Esquema.h"

#include "core/common/base/VexErro.h"
#include "core/install/TabelasDefinidas.h"

#include <QRegularExpression>

#include <vector>

namespace vex::esquema
{
namespace
{

const std::vector<DefinicaoTabela>& lista()
{
    // Built once and never changed afterwards, so the pointers and spans handed out below stay
    // valid for the program's life.
    static const std::vector<DefinicaoTabela> todas = [] {
        std::vector<DefinicaoTabela> v;
        for (auto parte : { detalhe::tabelasEmpresa(), detalhe::tabelasCompartilhadas(),
                 detalhe::tabelasProduto(), detalhe::tabelasReferencia(), detalhe::tabelasLayout() })
            v.insert(v.end(), parte.begin(), parte.end());
        return v;
    }();
    return todas;
}

QList<const DefinicaoTabela*> porNomes(std::initializer_list<const char*> nomes)
{
    QList<const DefinicaoTabela*> r;
    // An unknown name adds a nullptr entry, so the list always has one entry per name given.
    for (const char* n : nomes)
        r << procuraTabela(QLatin1String(n));
    return r;
}

} // namespace

const Campo* DefinicaoTabela::campo(QAnyStringView nomeCampo) const
{
    // Linear search; the first field whose name matches in any case is returned.
    for (const Campo& c : campos) {
        if (QAnyStringView::compare(nomeCampo, QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

QStringList DefinicaoTabela::nomesCampos() const
{
    QStringList r;
    r.reserve(qsizetype(campos.size()));
    for (const Campo& c : campos)
        r << QString::fromLatin1(c.nome);
    return r;
}

std::span<const DefinicaoTabela> todasTabelas()
{
    return lista();
}

QList<const DefinicaoTabela*> tabelasDoConjunto(Conjunto c)
{
    QList<const DefinicaoTabela*> r;
    for (const DefinicaoTabela& t : lista()) {
        if (t.conjunto == c)
            r << &t;
    }
    return r;
}

const DefinicaoTabela* procuraTabela(QAnyStringView nome)
{
    for (const DefinicaoTabela& t : lista()) {
        if (QAnyStringView::compare(nome, QLatin1String(t.nome), Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

QList<const DefinicaoTabela*> tabelasQuestionarioEmpresa()
{
    return porNomes({ "INFCADC", "INFEMPC", "INFREGC", "INFJUST", "INFJUSTUL", "INFUL" });
}

QList<const DefinicaoTabela*> tabelasQuestionarioProduto()
{
    return porNomes({ "INFCADEMP", "INFCADUL", "INFECOUL", "INFPRODUL", "INFJUSTULS", "INFJUSTULPRD" });
}

QString nomeConjunto(Conjunto c)
{
    switch (c) {
    case Conjunto::Empresa:
        return QStringLiteral("VEX completa");
    case Conjunto::Produto:
        return QStringLiteral("VEX produto");
    case Conjunto::Compartilhado:
        return QStringLiteral("cadastro de ULs");
    case Conjunto::Referencia:
        return QStringLiteral("referência");
    case Conjunto::Layout:
        return QStringLiteral("layout de importação");
    }
    return {};
}

QString tipoSql(const Campo& c)
{
    switch (c.tipo) {
    case Tipo::Texto:
        return QStringLiteral("VARCHAR(%1)").arg(c.largura);
    case Tipo::Real:
        return QStringLiteral("DOUBLE");
    case Tipo::Inteiro:
        return QStringLiteral("INTEGER");
    }
    return {};
}

QStringList ddl(const DefinicaoTabela& t, const QString& nomeTabela)
{
    // An explicit name is upper-cased first, e.g. "ginfx" becomes GINFX; an empty one uses the
    // table's own name.
    const QString nome = nomeTabela.isEmpty() ? t.nomeTabela() : nomeTabela.toUpper();
    // The name goes into SQL text: only a plain identifier is accepted.
    static const QRegularExpression identificador(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    if (!identificador.match(nome).hasMatch())
        throw ErroInterno(QStringLiteral("[ddl] erro interno: nome de tabela inválido: %1").arg(nomeTabela));
    QStringList colunas;
    for (const Campo& c : t.campos)
        colunas << QStringLiteral("%1 %2%3").arg(
            QLatin1String(c.nome), tipoSql(c), c.obrigatorio ? QStringLiteral(" NOT NULL") : QString());
    QStringList r;
    r << QStringLiteral("CREATE TABLE %1 (%2)").arg(nome, colunas.join(QStringLiteral(", ")));
    int n = 0;
    // Indexes are numbered from 1 in list order and carry the name used, so INFX with two indexes
    // gets IX_INFX_1 and IX_INFX_2, while a copy GINFX gets IX_GINFX_1 and IX_GINFX_2.
    for (const char* indice : t.indices)
        r << QStringLiteral("CREATE INDEX IX_%1_%2 ON %1 (%3)").arg(nome).arg(++n).arg(QLatin1String(indice));
    return r;
}

} // namespace vex::esquema
