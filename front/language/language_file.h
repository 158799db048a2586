// Reading the elements of a language file. Whatever is missing or malformed throws `Error`.
#pragma once

#include <QDomElement>

#include <functional>

namespace vexo::front {

/// The children of the root `DATABASE`.
QList<QDomElement> sectionsOf(const QDomDocument& document);

QString attributeOf(const QDomElement& element, const QString& name);

/// Visits as many children as the element's `childCount` says, in order.
void forCountedChildren(const QDomElement& element, const std::function<void(const QDomElement&)>& visit);

} // namespace vexo::front
