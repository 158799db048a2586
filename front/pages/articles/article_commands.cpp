#include "front/pages/articles/article_commands.h"

#include "platform/code_page.h"

namespace vexo::front {
namespace {

using enum ArticleField;

constexpr int vatGroupCount = 7;

/// From field 1 of the answer on.
constexpr ArticleField answerFields[] = {PLU,      VAT,  Dept, Stock, PriceType, Price, Turnover, SoldQty,
                                         StockQty, Bar1, Bar2, Bar3,  Bar4,      Name,  MUnit};

QString vatLetter(int group) {
    return decodeText(QByteArray(1, static_cast<char>(qint64{'A' - 1} + group)));
}

/// Any other character gives a number that the device refuses.
int vatGroup(QChar character) {
    for (const char first : {'1', 'A'})
        if (const int group = character.unicode() - first + 1; group >= 1 && group <= vatGroupCount)
            return group;
    return static_cast<quint16>(character.unicode() - 'a' + 1);
}

} // namespace

int answerPosition(ArticleField field) {
    return static_cast<int>(std::find(std::begin(answerFields), std::end(answerFields), field) -
                            answerFields) +
           1;
}

Article articleFromAnswer(int plu, const Answer& answer) {
    const QStringList values = answer.text.split('\t');
    Article article;
    for (const ArticleField field : answerFields) {
        const QString value = field == PLU ? QString::number(plu) : values.value(answerPosition(field));
        setField(article, field, field == VAT ? vatLetter(toInteger(value)) : value);
    }
    return article;
}

QStringList programmingFields(const Article& article) {
    const auto text = [&article](ArticleField field) { return keepingBrackets(fieldText(article, field)); };
    const QString replaceStock;
    return {"P",
            QString::number(article.PLU.value_or(0)),
            QString::number(vatGroup(article.VAT.front())),
            text(Dept),
            text(Stock),
            text(PriceType),
            text(Price),
            replaceStock,
            text(StockQty),
            text(Bar1),
            text(Bar2),
            text(Bar3),
            text(Bar4),
            text(Name),
            text(MUnit)};
}

} // namespace vexo::front
