// An article in the fields of the device's article command.
#pragma once

#include "front/link/answer.h"
#include "front/pages/articles/article.h"

namespace vexo::front {

/// Where the answer to "R" has the field.
int answerPosition(ArticleField field);

/// From the answer to "R". Throws `Error` for a value that doesn't fit its field.
Article articleFromAnswer(int plu, const Answer& answer);

/// The whole input of "P", for an article whose `VAT` is not empty.
QStringList programmingFields(const Article& article);

} // namespace vexo::front
