#pragma once
// The neighbourhood of an address (head office, collection unit, local unit):
// where the municipality has a neighbourhood list, the drop-down cbxBairros
// ("OUTRO BAIRRO" first, then the names) stands for the free-text field; the
// free-text field shows when there is no list or "OUTRO BAIRRO" is chosen,
// with the note "(Nome do Bairro)" when both show. Picking a name, or typing
// one, stores it with its district and neighbourhood codes (MudaBairro);
// "OUTRO BAIRRO" clears them. The screen lays out Lista(), the free-text
// control and Nota() as it likes.
#include "core/company/telas/EnderecoCadastro.h"

#include <QObject>

class QLabel;

namespace vex
{

class FormularioDados;
class IInteracao;
class TSelectComboBox;

class BlocoBairro : public QObject
{
    Q_OBJECT
public:
    // form already holds the free-text control of c.bairro, bound to the row
    // of the address; form, c and ui must outlive the block (a child of form's
    // screen). The list and the note are unparented until laid out.
    BlocoBairro(FormularioDados& form, const CamposEndereco& c, IInteracao& ui);

    TSelectComboBox* Lista() const { return m_lista; }
    QLabel* Nota() const { return m_nota; }

    // Fills the list for the row's state, municipality and district, selects
    // the stored neighbourhood and shows the list or the free text. A failed
    // look-up empties the list and is shown, never thrown.
    void Recarrega();

private:
    void escolheu(int indice);
    void guarda(const QString& bairro);
    void mostraLivre();
    QString valor(const QString& campo) const;

    FormularioDados& m_form;
    const CamposEndereco& m_c;
    IInteracao& m_ui;
    TSelectComboBox* m_lista;
    QLabel* m_nota;
};

} // namespace vex
