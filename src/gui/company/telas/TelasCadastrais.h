#pragma once
// The screens of "I - Informações Cadastrais" over the company register row
// (INFCADC): head office (03A), collection unit (03B) and complementary data
// (004). Head office and collection unit share the address block with its
// state -> municipality -> district -> neighbourhood cascade (the data side
// is EnderecoCadastro in the core).
#include "core/company/telas/EnderecoCadastro.h"
#include "gui/company/telas/TelaQuestionario.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vex
{

class BlocoBairro;
class Dataset;
class TSelectComboBox;

// Head office and collection unit: the address block and its cascade.
class TelaEndereco : public TelaQuestionario
{
    Q_OBJECT
public:
    TSelectComboBox* Bairros() const;
    // The controls of street, number, complement, neighbourhood, street type,
    // CEP and telephones (disabled only while the collection unit copies the head office).
    QWidget* GrupoEndereco() const { return m_grupo; }

protected:
    // sufixos: names of the DDD, telephone and extension columns.
    TelaEndereco(const ContextoTela& ctx, const QString& id, const CamposEndereco& campos, Dataset& distritos,
        const QStringList& telefones);
    // The address block's widget (built once).
    QWidget* MontaEndereco();
    // Opens the look-up lists for the row as stored and sets what is enabled.
    void IniciaEndereco();
    // Enables or disables the whole address block (UF to telephones).
    void HabilitaEndereco(bool habilitado);
    // Runs a change of the row (edit state ensured); a failure is shown, never thrown.
    void executa(const std::function<void()>& passo);
    // The control made for campo (a name suffix), nullptr when none.
    QWidget* controle(const char* campo) const;

private:
    void mudouUF();
    void mudouMunicipio();
    void mudouDistrito();
    void abreDistritos();
    void recarregaBairros();
    void ajustaHabilitados();
    QString valor(const QString& campo) const;
    // Name suffix of the Federal District's street-type list ("DESC_LOGDF_EMP").
    QString nomeTipoDF() const;

    const CamposEndereco& m_c;
    Dataset& m_distritos;
    QStringList m_telefones;
    QWidget* m_grupo = nullptr;
    QWidget* m_blocoUF = nullptr;
    BlocoBairro* m_bairro = nullptr;
    bool m_habilitado = true;
};

class TmdicCad03A : public TelaEndereco
{
    Q_OBJECT
public:
    explicit TmdicCad03A(const ContextoTela& ctx);
    // Copies the head office into the collection unit when they are one.
    void AoFechar() override;
    QWidget* AvisoBloqueio() const { return m_aviso; }

private:
    // The screen's blocks, top to bottom, around the address block.
    QWidget* montaIdentificacao();
    QWidget* montaInformante();
    QWidget* montaMeios();
    // What the stored row says about itself: new company, imported, recorded for delivery.
    void mostraSituacaoRegistro();
    void mudouSede();
    void saiuSede();
    void saiuSite();
    std::function<void(bool)> m_trava;
    QWidget* m_aviso = nullptr;
    QLabel* m_importado = nullptr;
    bool m_perguntando = false;
};

class TmdicCad03B : public TelaEndereco
{
    Q_OBJECT
public:
    explicit TmdicCad03B(const ContextoTela& ctx);
    QCheckBox* CopiaEndereco() const { return m_copia; }

private:
    void mudouSufixo();
    void saiuSufixo();
    void copiaSede(bool marcado);
    // The copied address is locked: address controls and suffix disabled.
    void travaCopia(bool copiada);
    QCheckBox* m_copia = nullptr;
};

class TmdicCad004 : public TelaQuestionario
{
    Q_OBJECT
public:
    explicit TmdicCad004(const ContextoTela& ctx);
};

} // namespace vex
