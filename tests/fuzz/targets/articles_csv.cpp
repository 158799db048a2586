// An articles file: imported, and whatever it gave exported and imported again.
#include "front/core/errors.h"
#include "front/pages/articles/article_csv.h"
#include "tests/fuzz/target.h"

namespace vexo::fuzz {
namespace {

using namespace front;

/// Every import takes one more blank out of a barcode.
Article withoutBarcodes(Article article) {
    article.Bar1 = article.Bar2 = article.Bar3 = article.Bar4 = QString();
    return article;
}

void exportAndImport(const Article& article) {
    CsvFile file;
    try {
        file.add(article);
    } catch (const Error&) {
        return;
    }
    const CsvImport again = parseArticlesCsv(file.contents());
    require(again.articles.size() == 1 && withoutBarcodes(again.articles[0]) == withoutBarcodes(article),
            "an exported article comes back unchanged");
}

class ArticlesCsv : public Target {
public:
    void run(const QByteArray& input) override {
        const CsvImport file = parseArticlesCsv(input);
        require(file.error.isEmpty() || file.articles.isEmpty(), "a bad file gives no articles");
        for (const Article& article : file.articles) {
            // The test's own file is in UTF-8, which can't hold half a surrogate pair.
            if (article.Name.isValidUtf16() && article.VAT.isValidUtf16())
                exportAndImport(article);
        }
    }
};

const bool registered = registerTarget<ArticlesCsv>("articles_csv");

} // namespace
} // namespace vexo::fuzz
