#pragma once
// The CNAE block of chapter G and of unit chapter I: under the heading
// "Código CNAE - KORV", the class the register holds (read-only class, check
// digit and description, filled by the screen), the informant's code (CNAE),
// check digit (DVCNAE) and activity as item rows of the screen's form, and
// the button "&Códigos CNAE" that opens the CNAE look-up.
#include "core/common/formulario/DefControle.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace vex
{

class DatasetBase;
class FormularioDados;
class IInteracao;
class TdmForm;
struct CnaeCadastro;

class BlocoCnae : public QWidget
{
    Q_OBJECT
public:
    // form makes the informant's controls and must outlive the block.
    // atividade: the screen's activity row; nomeDv: the check digit's control
    // name suffix where it is not DVCNAE.
    BlocoCnae(FormularioDados& form, const DefControle& atividade, const char* nomeDv = nullptr,
        QWidget* pai = nullptr);

    // Shows the class the register holds for the company or unit.
    void mostraCadastro(const CnaeCadastro& cadastro);
    // Enables or disables the informant's rows and the button together.
    void habilita(bool habilitado);

    // The look-up dialog (parent pai): true when a class was chosen; cnae is
    // then its 5 digits (class and check digit), descricao its text.
    static bool pesquisa(TdmForm& dm, IInteracao& ui, QString& cnae, QString& descricao, QWidget* pai);
    // Writes a chosen class into the informant's fields of ds (in edit
    // state): code, check digit and activity. Throws VexErro.
    void preenche(DatasetBase& ds, const QString& cnae, const QString& descricao) const;

    QPushButton* botao() const { return m_botao; }

private:
    FormularioDados& m_form;
    std::array<DefControle, 3> m_informante; // code, check digit, activity
    QLineEdit* m_classe;
    QLineEdit* m_dv;
    QLineEdit* m_descricao;
    QPushButton* m_botao;
};

} // namespace vex
