/*
 * Exercises GravaEContinua, which posts a dataset's pending edit or insert and then leaves the
 * dataset in edit state. It runs against a one-row INFREGC table that SetUp opens through the
 * dataset, and a recording InteracaoGravada collects whatever is shown. On success nothing is
 * shown and the row reaches the table. On failure the text appears as a single error message and
 * nothing is thrown. This holds whether the failure comes from the dataset's required-field check
 * or from a database CHECK constraint, and the dataset stays in its state so typed values are
 * kept.
 */
#include "BancoTeste.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Dataset.h"
#include "core/common/db/GravaEContinua.h"

using namespace vex;

namespace
{

class GravaEContinuaTeste : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        // The CHECK on V0121 lets the second test force a failure that comes from the database
        // itself rather than from the dataset's own checks.
        sql(QStringLiteral("CREATE TABLE INFREGC (EMPRESA VARCHAR(8), V0121 DOUBLE CHECK (V0121 >= 0));"
                           "INSERT INTO INFREGC VALUES ('11111111', 1)"));
        ds.defineSql(QStringLiteral("select * from INFREGC"));
        ds.abre();
    }
    Dataset ds { QStringLiteral("qryReg") };
    InteracaoGravada ui;
};

TEST_F(GravaEContinuaTeste, PostsAndStaysInEditState)
{
    // Right after opening, the dataset is browsing, so there is nothing to post and the call
    // returns false without a message.
    EXPECT_FALSE(GravaEContinua(ds, ui)) << "browse state: nothing to do";
    ds.edita();
    ds.campo(QStringLiteral("V0121")).defineFloat(7);
    EXPECT_TRUE(GravaEContinua(ds, ui));
    EXPECT_EQ(ds.estado(), EstadoDataset::Edicao);
    EXPECT_FALSE(ds.modificado());
    EXPECT_EQ(valor(QStringLiteral("select v0121 from INFREGC")).toDouble(), 7.0);
    EXPECT_TRUE(ui.mensagens().isEmpty());

    // The edit is cancelled before appending, showing that a posted insert also reopens in edit
    // state on the new row, with its values still readable.
    ds.cancela();
    ds.acrescenta();
    ds.campo(QStringLiteral("EMPRESA")).defineTexto(QStringLiteral("22222222"));
    EXPECT_TRUE(GravaEContinua(ds, ui));
    EXPECT_EQ(ds.estado(), EstadoDataset::Edicao);
    EXPECT_EQ(ds.campo(QStringLiteral("EMPRESA")).texto(), QStringLiteral("22222222"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from INFREGC")).toInt(), 2);
}

TEST_F(GravaEContinuaTeste, FailureIsShownWordForWordAndNeverRaised)
{
    // Marking EMPRESA required before appending makes the dataset refuse the post, and its own
    // message becomes the tail of the shown text after the fixed prefix naming qryReg.
    ds.campo(QStringLiteral("EMPRESA")).defineObrigatorio(true);
    ds.acrescenta();
    EXPECT_FALSE(GravaEContinua(ds, ui));
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_EQ(ui.mensagens().first(),
        QStringLiteral("Erro!|Não foi possível efetuar a gravação de: qryReg\ncom a seguinte mensagem: \n"
                       "O campo EMPRESA deve ser preenchido."));
    EXPECT_EQ(ds.estado(), EstadoDataset::Insercao) << "the typed row is not lost";

    ui.limpa();
    ds.cancela();
    ds.edita();
    ds.campo(QStringLiteral("V0121")).defineFloat(-1);
    EXPECT_FALSE(GravaEContinua(ds, ui));
    ASSERT_EQ(ui.mensagens().size(), 1);
    const QString m = ui.mensagens().first();
    EXPECT_TRUE(m.startsWith(
        QStringLiteral("Erro!|Não foi possível efetuar a gravação de: qryReg\ncom a seguinte mensagem: \n")));
    EXPECT_TRUE(m.contains(QStringLiteral("CHECK constraint failed"))) << m.toStdString();
    EXPECT_EQ(ds.estado(), EstadoDataset::Edicao);
}

} // namespace
