#pragma once
// A field of a dataset: one column of the current row seen as text, number or
// boolean, with the per-field settings the screens rely on (display and edit
// formats, width, maximum, required flag, set-text handler). Fields belong to
// their dataset and live as long as it does; they keep their settings when the
// dataset is closed and reopened on the same columns.
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace vex
{

class DatasetBase;

// Storage kind of a field. Booleans of the system are one-char Texto fields
// ("T"/"F"); Booleano is a column declared BOOLEAN (stored 1/0).
enum class TipoCampo { Texto, Float, Inteiro, Booleano, Blob };

class Campo
{
public:
    // Called instead of a plain assignment when a screen writes text
    // (defineTextoEdicao); it may assign through campo.defineTexto().
    using TratadorTexto = std::function<void(Campo& campo, const QString& texto)>;

    // Name as the result column (or the calculated field) is called.
    const QString& nome() const { return m_nome; }
    TipoCampo tipo() const { return m_tipo; }
    // Declared width of a text column (VARCHAR(55) -> 55); 0 = no limit.
    int largura() const { return m_largura; }
    // Position in the dataset's field list.
    int indice() const { return m_indice; }
    DatasetBase& dataset() const { return *m_dataset; }
    bool calculado() const { return m_calculado; }
    // A column of another table in a join, or an expression: cannot be assigned.
    bool somenteLeitura() const { return m_somenteLeitura; }

    // Required fields must not be NULL when the row is posted.
    bool obrigatorio() const { return m_obrigatorio; }
    void defineObrigatorio(bool s) { m_obrigatorio = s; }

    // --- reading the current row (throws ErroInterno when the dataset is closed)
    // The stored value; a null QVariant for NULL (also on an empty dataset).
    QVariant valor() const;
    bool nulo() const;
    // The text of the value: floats through FloatToStr, booleans "T"/"F", NULL -> "".
    QString texto() const;
    // Numeric view: NULL -> 0; text read by TextToFloat ("1.234,5"), 0 when not a number.
    double comoFloat() const;
    // Whole-number view: floats rounded, NULL or non-numeric text -> 0.
    qint64 comoInteiro() const;
    // "T" (also "S", "Y", "1") true; "F", empty, NULL false; numbers: non-zero.
    bool comoBooleano() const;

    // --- assigning (dataset in edit or insert state, else ErroInterno)
    // Raw assignment converted to the field's type: texts cut to the width, an
    // empty text becomes NULL, numbers above the maximum throw VexErro.
    void defineValor(const QVariant& v);
    // Text assignment (no handler); numbers read by TextToFloat, VexErro when not a number.
    void defineTexto(const QString& t);
    void defineFloat(double v);
    void defineInteiro(qint64 v);
    // "T"/"F" into a text field, 1/0 into a numeric one.
    void defineBooleano(bool b);
    // Sets the field to NULL.
    void limpa();

    // --- screen texts
    // FormatFloat patterns ("#,##0") for numeric fields; empty = plain FloatToStr.
    const QString& formatoExibicao() const { return m_formatoExibicao; }
    void defineFormatoExibicao(const QString& f) { m_formatoExibicao = f; }
    // The pattern of the edit text; empty = the display pattern.
    const QString& formatoEdicao() const { return m_formatoEdicao; }
    void defineFormatoEdicao(const QString& f) { m_formatoEdicao = f; }
    // Entry mask of the screen control ("9999\.99\.99;0;_"); only carried for the screens.
    const QString& mascaraEdicao() const { return m_mascara; }
    void defineMascaraEdicao(const QString& m) { m_mascara = m; }
    // Text shown on screens and prints (display format applied; NULL -> "").
    QString textoExibicao() const;
    // Text put in an edit box (edit format, else display format).
    QString textoEdicao() const;
    // What a screen calls when the user typed text: the set-text handler when
    // one is set, else defineTexto.
    void defineTextoEdicao(const QString& t);
    void defineTratadorTexto(TratadorTexto t) { m_tratador = std::move(t); }
    bool temTratadorTexto() const { return bool(m_tratador); }

    // Largest value a numeric field accepts; a larger assignment throws VexErro.
    std::optional<double> valorMaximo() const { return m_maximo; }
    void defineValorMaximo(std::optional<double> m) { m_maximo = m; }

    // The value v converted as an assignment would store it (width cut,
    // empty text -> NULL, maximum checked). Throws VexErro when v does not fit.
    QVariant converte(const QVariant& v) const;

    Campo(const Campo&) = delete;
    Campo& operator=(const Campo&) = delete;

private:
    friend class DatasetBase;
    Campo(DatasetBase* ds, const QString& nome, TipoCampo tipo, int largura)
        : m_dataset(ds)
        , m_nome(nome)
        , m_tipo(tipo)
        , m_largura(largura)
    {
    }

    DatasetBase* m_dataset;
    QString m_nome;
    TipoCampo m_tipo;
    int m_largura = 0;
    int m_indice = -1; // -1: the column is no longer in the result
    bool m_calculado = false;
    bool m_somenteLeitura = false;
    bool m_obrigatorio = false;
    QString m_formatoExibicao;
    QString m_formatoEdicao;
    QString m_mascara;
    TratadorTexto m_tratador;
    std::optional<double> m_maximo;
};

} // namespace vex
