// The municipality drop-down of the address screens after a change of state,
// on the largest state (MG, 853 municipalities) of a fresh installation:
// TdmForm::AbreMunicipios with the list bound by FormularioDados::DefineFonte,
// against a bare forward-only QSqlQuery filling a QComboBox with the same
// names. Prints both times and the ratio (target: at most 3x). Not a test.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Campo.h"
#include "core/common/db/TabelaMemoria.h"
#include "core/common/db/uDBUtils.h"
#include "core/company/PrincipalMemoria.h"
#include "core/company/TdmForm.h"
#include "core/install/Instalacao.h"
#include "gui/common/formulario/FormularioDados.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace
{

constexpr int kRepeticoes = 15;

// The drop-down filled from a bare query on the store, blank entry first as the screens show it.
void preencheNua(QComboBox& cb, const QString& codUF)
{
    QSqlQuery q(vex::DatabasePadrao());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select dscmunic from municipios where uf = :puf order by dscmunic"));
    q.bindValue(QStringLiteral(":puf"), codUF);
    q.exec();
    cb.clear();
    cb.addItem(QString());
    while (q.next())
        cb.addItem(q.value(0).toString());
}

double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    vex::InteracaoGravada ui;
    if (vex::instala(dir.path(), vex::OpcoesInstalacao {}, ui).resultado
        != vex::ResultadoInstalacao::Instalada) {
        std::printf("installation failed\n");
        return 1;
    }
    vex::PrincipalMemoria principal;
    vex::TdmForm dm(principal, ui);
    if (!dm.cria(dir.path())) {
        std::printf("data module: %s\n", qPrintable(dm.erroCriacao()));
        return 1;
    }

    // A screen with the municipality field bound to the look-up, as the address screens bind it.
    QWidget tela;
    vex::TabelaMemoria endereco(QStringLiteral("memEndereco"));
    endereco.adicionaCampo(QStringLiteral("NMUNEMPALT"), vex::TipoCampo::Texto, 45);
    endereco.abre();
    endereco.acrescenta();
    vex::FormularioDados form(&tela, QStringLiteral("dbc03A"), endereco, ui);
    auto* lista = qobject_cast<QComboBox*>(
        form.Cria({ .campo = "NMUNEMPALT", .tipo = vex::TipoControle::ListaDados, .largura = 30 }));
    lista->setParent(&tela);
    form.DefineFonte(QStringLiteral("NMUNEMPALT"), dm.qryMunic, QStringLiteral("DSCMUNIC"));
    QComboBox nua(&tela);

    double tTela = 1e18, tNua = 1e18;
    for (int rep = 0; rep < kRepeticoes; ++rep) {
        // Each timed fill follows another state's list, as after a change of state on the screen.
        dm.AbreMunicipios(QStringLiteral("SP"));
        QElapsedTimer t;
        t.start();
        dm.AbreMunicipios(QStringLiteral("MG"));
        tTela = std::min(tTela, ms(t));

        preencheNua(nua, QStringLiteral("35"));
        t.start();
        preencheNua(nua, QStringLiteral("31"));
        tNua = std::min(tNua, ms(t));
    }

    bool iguais = lista->count() == nua.count();
    for (int i = 0; iguais && i < nua.count(); ++i)
        iguais = lista->itemText(i) == nua.itemText(i);
    const double razao = tTela / tNua;
    std::printf("MG municipality list, %d entries (best of %d)\n", nua.count() - 1, kRepeticoes);
    std::printf("  bare QSqlQuery + QComboBox::addItem   %8.2f ms\n", tNua);
    std::printf("  AbreMunicipios + bound drop-down      %8.2f ms   ratio %.2f\n", tTela, razao);
    if (!iguais)
        std::printf("  LISTS DIFFER (%d and %d entries)\n", int(lista->count()), int(nua.count()));
    std::printf("ratio %.2f (target <= 3.00): %s\n", razao, razao <= 3.0 && iguais ? "met" : "MISSED");
    return 0;
}
