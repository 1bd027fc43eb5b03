#pragma once
// The line protocol between the calculator and its exact helper program
// (torvane-exact): one request line in, one answer line out, over the
// helper's standard input and output.
//
//   request: <angle> <node>...[ ; <node>...]\n
//            angle r, d or g; the tree in prefix order, then after ";" the
//            tree of Ans when there is one. A node is
//            kind,position,length,constant,function,children,value,literal
//            (value with 17 digits, literal percent-encoded).
//   answer:  R <exact> <decimal> <0|1>\n   exact and decimal percent-encoded,
//                                          1 when the exact form differs
//            F <failure> <position> <length>\n
//            B\n                           beyond the bounds: the decimal
#include "calculator/logic/exactrequest.h"

#include <QByteArray>
#include <optional>

namespace calculator::exactprotocol {

QByteArray writeRequest(const ExactRequest& request);

// A request read back; its nodes own what ExactRequest points at.
struct ReadRequest {
    expression::Node root;
    std::optional<expression::Node> ans;
    expression::AngleUnit angle = expression::AngleUnit::radians;
    ExactRequest request() const { return ExactRequest{&root, angle, ans ? &*ans : nullptr}; }
};
// Nothing when the line is not a request (or nests deeper than the reader allows).
std::optional<ReadRequest> readRequest(const QByteArray& line);

struct Answer {
    ExactOutcome outcome = ExactOutcome::beyond;
    ExactResult result;
    ExactFailure failure;
};
QByteArray writeAnswer(const Answer& answer);
std::optional<Answer> readAnswer(const QByteArray& line);

} // namespace calculator::exactprotocol
