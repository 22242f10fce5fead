/*
 * Keeps an in-memory list of the stored justification rows of the current company, or of one unit
 * when ul is not empty, in step with the database. Abre fills the list from InfJust or InfJustUl
 * in code order, and TextoLista reads it by index, so Abre has to run first. GravaTexto and Apaga
 * write through the data module and change the list only after the database call returned without
 * throwing. Any VexErro from the data layer is caught, shown through the interaction object and
 * turned into false.
 */
#include "core/company/critica/JustificativasGravadas.h"

#include "core/common/base/VexErro.h"
#include "core/common/critica/TCustomCritica.h"
#include "core/common/db/Dataset.h"
#include "core/common/db/uDBUtils.h"
#include "core/company/TdmForm.h"

namespace vex
{

namespace
{

// The ranges are inclusive: codes 1, 109, 140 and 187 pass, while 110 to 139, 186 and anything
// above 187 fail. A code text that toInt cannot read becomes 0 and also fails.
bool CaptionNaLista(int codigo)
{
    return (codigo >= 1 && codigo <= 109) || (codigo >= 140 && codigo <= 185) || codigo == 187;
}

} // namespace

JustificativasGravadas::JustificativasGravadas(TdmForm& dm, IInteracao& ui, const QString& ul)
    : m_dm(dm)
    , m_ui(ui)
    , m_ul(ul)
{
}

bool JustificativasGravadas::Abre()
{
    // Cleared before the query so that rows from an earlier open never survive a new one.
    m_itens.clear();
    Dataset ds(QStringLiteral("qryJustificativas"));
    ds.defineConexao(m_dm.dbVexCom().connectionName());
    try {
        // Only the unit table is filtered by ulalt, so pul is bound only in this branch; pempresa
        // is bound for both below.
        if (m_ul.isEmpty()) {
            ds.defineSql(QStringLiteral("Select * from InfJust where empresa =:pempresa Order by CodErro"));
        } else {
            ds.defineSql(QStringLiteral(
                "Select * from InfJustUl where empresa =:pempresa and ulalt = :pul Order by CodErro"));
            ds.defineParametro(QStringLiteral("pul"), m_ul);
        }
        ds.defineParametro(QStringLiteral("pempresa"), m_dm.principal().CnpjAtual());
        ds.abre();
        // Each row becomes {CODERRO, JUSTERRO, JUSTERRO2}, in the field order of
        // JustificativaGravada (codigo, texto, legenda).
        for (ds.primeiro(); !ds.eof(); ds.proximo())
            m_itens.append(
                { ds.campo(QStringLiteral("CODERRO")).texto(), ds.campo(QStringLiteral("JUSTERRO")).texto(),
                    ds.campo(QStringLiteral("JUSTERRO2")).texto() });
    } catch (const VexErro&) {
        // Rows appended before the failure are dropped, so after a failure the list is empty
        // rather than partial.
        m_itens.clear();
        m_ui.msgErro(QStringLiteral("Não foi possível abrir a tabela de Justificativas!!"));
        return false;
    }
    return true;
}

QString JustificativasGravadas::TextoLista(int i, const TCustomCritica& catalogo) const
{
    // at(i) requires 0 <= i < itens().size().
    const JustificativaGravada& j = m_itens.at(i);
    const int codigo = j.codigo.toInt();
    // For a unit the stored caption is ignored and the catalogue's current title for the code is
    // used.
    if (!m_ul.isEmpty())
        return catalogo.TituloErro(codigo);
    // mid(5) drops the first five characters, so a 40-character caption lists its last 35. A
    // caption of five characters or fewer gives an empty text.
    return CaptionNaLista(codigo) ? j.legenda.mid(5) : QString();
}

bool JustificativasGravadas::GravaTexto(const QString& codigo, const QString& texto)
{
    try {
        // The two statements differ in parameters: only the unit statement takes pul, which is why
        // it is bound conditionally after the shared three.
        Dataset& q = m_ul.isEmpty() ? m_dm.QryGravaJust : m_dm.qryGravaJustUl;
        // A 250-character text stores its first 200; the list below is given the same truncated
        // value, so list and table agree.
        q.defineParametro(QStringLiteral("pjust"), texto.left(200));
        q.defineParametro(QStringLiteral("Pempresa"), m_dm.principal().CnpjAtual());
        q.defineParametro(QStringLiteral("perro"), codigo);
        if (!m_ul.isEmpty())
            q.defineParametro(QStringLiteral("pul"), m_ul);
        q.executa();
    } catch (const VexErro&) {
        m_ui.msgErro(m_ul.isEmpty() ? QStringLiteral("Erro de gravação na tabela InfJust")
                                    : QStringLiteral("Erro de gravação na tabela InfJustl"));
        return false;
    }
    // Runs only when executa did not throw. Every entry with that code is updated, and an unknown
    // code leaves the list unchanged.
    for (JustificativaGravada& j : m_itens)
        if (j.codigo == codigo)
            j.texto = texto.left(200);
    return true;
}

bool JustificativasGravadas::Apaga(const QString& codigo)
{
    const IPrincipal& p = m_dm.principal();
    try {
        // The company row is matched by code and company; the unit row is also matched by survey
        // year and unit, so the year is bound only in that branch.
        if (m_ul.isEmpty())
            ExecutaSQL(QStringLiteral(" Delete From InfJust where coderro =:perro and empresa = :pempresa"),
                { { QStringLiteral("perro"), codigo }, { QStringLiteral("pempresa"), p.CnpjAtual() } });
        else
            ExecutaSQL(
                QStringLiteral(" Delete From InfJustUl  Where anopesq=:panopesq  and empresa=:pempresa  and "
                               "ulalt=:pul and coderro=:perro"),
                { { QStringLiteral("panopesq"), p.AnoPesq() }, { QStringLiteral("pempresa"), p.CnpjAtual() },
                    { QStringLiteral("pul"), m_ul }, { QStringLiteral("perro"), codigo } });
    } catch (const VexErro&) {
        m_ui.msgErro(m_ul.isEmpty() ? QStringLiteral("Erro de gravação na tabela InfJust")
                                    : QStringLiteral("Erro de gravação na tabela InfJustl"));
        return false;
    }
    // Like GravaTexto, the list is changed only after a successful delete; every entry with the
    // code is removed.
    m_itens.removeIf([&](const JustificativaGravada& j) { return j.codigo == codigo; });
    return true;
}

QStringList JustificativasGravadas::CodigosSemTexto() const
{
    QStringList r;
    // A text of blanks only counts as empty. Codes come out in list order, which after Abre is
    // code order.
    for (const JustificativaGravada& j : m_itens)
        if (j.texto.trimmed().isEmpty())
            r << j.codigo;
    return r;
}

} // namespace vex
