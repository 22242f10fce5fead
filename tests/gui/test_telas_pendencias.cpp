// The check's error list against the chapter screens: on questionnaires that
// break the cadastral and economic rules, every control a reported error
// names on a cadastral or economic screen exists there and takes the focus
// when the navigator is led to it.
#include "AmbienteVexCom.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/company/Cadastro.h"
#include "core/company/CapitulosVexCom.h"
#include "core/company/critica/VerificacaoPendencias.h"
#include "gui/company/TmcFormVex.h"

#include <QSet>

using namespace vex;

namespace
{

class PendenciasTelas : public vextest::AmbienteVexCom
{
protected:
    void TearDown() override
    {
        if (nav && !nav->Fechado())
            nav->FechaNavegador(true);
        nav.reset();
        AmbienteVexCom::TearDown();
    }
    void abre()
    {
        nav = std::make_unique<TmcFormVex>(*dm, principal, ui, janela);
        nav->CriaNavegador(QStringLiteral("11222333"));
        nav->resize(1366, 768);
        nav->show();
        nav->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(nav.get()));
    }
    // Runs the check and leads the navigator to every field of every error
    // that lies on these screens; returns the names that did not get the focus.
    QStringList camposSemFoco(int& verificados)
    {
        ModeloListaErros lista;
        VerificacaoPendencias pendencias(*dm, ui, lista);
        pendencias.Executa();
        // The screens of the head office, collection unit, complementary data and chapters A to H.
        const QSet<int> linhas { 3, 4, 5, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 25 };
        QStringList falhas;
        for (int i = 0; i < lista.rowCount(); ++i) {
            const QStringList campos = lista.campos(i);
            for (int c = 0; c < campos.size(); ++c) {
                const int linha = vexcom::LinhaDoCodigo(vexcom::CodigoDoControle(campos[c]).toUpper());
                if (!linhas.contains(vexcom::LinhaDaTela(linha)))
                    continue;
                ErroSelecionado erro;
                erro.codigo = lista.data(lista.index(i), ModeloListaErros::PapelCodigo).toString();
                erro.texto = lista.data(lista.index(i), Qt::DisplayRole).toString();
                erro.campos = campos;
                erro.campo = c;
                ui.limpa();
                nav->AbreCapituloDoErro(erro);
                QApplication::processEvents();
                QWidget* w
                    = nav->TelaAtual() ? vextest::controleSemCaixa(nav->TelaAtual(), campos[c]) : nullptr;
                ++verificados;
                if (!w || !w->hasFocus())
                    falhas << QStringLiteral("%1 (erro %2)").arg(campos[c], erro.codigo);
            }
        }
        return falhas;
    }

    std::unique_ptr<TmcFormVex> nav;
};

} // namespace

TEST_F(PendenciasTelas, AnEmptyQuestionnaireLeadsToEveryField)
{
    ASSERT_EQ(CriaEmpresa(*dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
        QString());
    abre();
    int verificados = 0;
    EXPECT_EQ(camposSemFoco(verificados), QStringList());
    EXPECT_GT(verificados, 10);
}

TEST_F(PendenciasTelas, AQuestionnaireOfWrongValuesLeadsToEveryField)
{
    ASSERT_EQ(CriaEmpresa(*dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
        QString());
    // Values of the wrong kind or out of every range the rules accept.
    sql(QStringLiteral("update infcadc set SGLUFEMPALT='SP', CODUFEMP='35', NMUNEMPALT='Campinas', "
                       "CODMUNEMP='09502', CEPEMPALT='99999999', DDDEMPALT='00', TELEMPALT='1', "
                       "NUMLOGEMPALT='X', EMAILRESP='a@b', DDDRESP='00', TELRESP='1', SITE='x', RAZAO='A', "
                       "UCALT='0002', SGLUFUCALT='RJ', CODUFUC='33', NMUNUCALT='Niterói', CODMUNUC='03302', "
                       "CEPUCALT='00000000', DDDUCALT='00', SITCAD='03', DATMES='13', DATANO='1800', "
                       "MUDESTR='01', RAIZLIG1='12345678', OUTFORMASLIG='01'"));
    sql(QStringLiteral("update infempc set V0001=1, V0005=9, V0009=0, V0014=5, V0017=50, V0022=10, V0023=10, "
                       "V0040=1, V0046=900, V0050=10, V0053=5, V0233=1, V0237='1', V0074=1, V0075=1, "
                       "V0080=1, V210A=100, V0210=1, V0070A=1, V0226='X'"));
    abre();
    int verificados = 0;
    EXPECT_EQ(camposSemFoco(verificados), QStringList());
    EXPECT_GT(verificados, 10);
}
