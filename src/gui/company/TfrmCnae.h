#pragma once
// The CNAE look-up: a list of the activity classification with incremental
// positioning by code as the text is typed, and "Consultar" to filter by code
// or by part of the description.
#include "core/common/db/Dataset.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace vex
{

class IInteracao;
class ModeloDataset;
class TdmForm;

class TfrmCnae : public QDialog
{
    Q_OBJECT
public:
    // Opens the dialog's own list (qryCnae, on the data module's connection)
    // on every class; when it cannot: "Erro na Abertura da tabela CNAE" and
    // ListaAberta() is false.
    TfrmCnae(TdmForm& dm, IInteracao& ui, QWidget* pai = nullptr);

    // Shows the dialog modally when its list opened (else Rejected) and
    // returns its result; on OK cnae gets the chosen code with its check
    // digit (five characters) and descricao its description.
    static int PesquisaCnae(
        TdmForm& dm, IInteracao& ui, QString& cnae, QString& descricao, QWidget* pai = nullptr);

    // Filters the list: by code when the text starts with a digit, else by
    // description; the text, trimmed and upper-cased, may appear anywhere.
    void Consulta();
    // The current row's code + check digit, and its description.
    QString CnaeAtual() const;
    QString DescricaoAtual() const;

    bool ListaAberta() const { return m_qryCnae.ativo(); }
    // The list the grid shows.
    Dataset& Lista() { return m_qryCnae; }

    QLineEdit* Edit() const { return m_edit; }
    QTableView* Grade() const { return m_grade; }
    QPushButton* BotaoOk() const { return m_ok; }
    QPushButton* BotaoConsultar() const { return m_consultar; }

private:
    void textoMudou(const QString& texto);
    void abreLista();

    IInteracao& m_ui;
    Dataset m_qryCnae;
    ModeloDataset* m_modelo;
    QLineEdit* m_edit;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
    QPushButton* m_consultar;
};

} // namespace vex
