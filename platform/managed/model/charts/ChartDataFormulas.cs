using System;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;
using System.Text;
using System.Text.RegularExpressions;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>A cell's place: row and column, both from 0.</summary>
    internal readonly partial record struct CellPlace(int Row, int Column);

    /// <summary>
    /// Cell names and references of a chart's data workbook: "B2" is row 1, column 1; a reference
    /// may carry "$" signs and a worksheet ("Sheet1!$B$2", "'My data'!B2"), a range two cells
    /// ("A1:B3"). R1C1 references count rows and columns from 1, absolute ("R2C2") or relative to
    /// the cell that holds them ("R[1]C[-1]", "RC").
    /// </summary>
    internal static class CellNames
    {
        private static readonly Regex A1 = new Regex(@"^\$?([A-Za-z]{1,3})\$?([0-9]{1,7})$");

        // A reference inside a formula: optional worksheet, then column and row, each perhaps absolute.
        internal static readonly Regex A1InFormula =
            new Regex(@"(?<![A-Za-z0-9_.])((?:'[^']+'|[A-Za-z_][A-Za-z0-9_]*)!)?(\$?)([A-Za-z]{1,3})(\$?)([0-9]{1,7})(?![A-Za-z0-9_(])");

        private static readonly Regex R1C1InFormula =
            new Regex(@"(?<![A-Za-z0-9_.])((?:'[^']+'|[A-Za-z_][A-Za-z0-9_]*)!)?[Rr](\[-?[0-9]+\]|[0-9]+)?[Cc](\[-?[0-9]+\]|[0-9]+)?(?![A-Za-z0-9_(])");

        internal static string ColumnName(int column)
        {
            var name = new StringBuilder();
            for (int n = column + 1; n > 0; n = (n - 1) / 26) name.Insert(0, (char)('A' + (n - 1) % 26));
            return name.ToString();
        }

        internal static int ColumnIndex(string letters) =>
            letters.ToUpperInvariant().Aggregate(0, (n, letter) => n * 26 + letter - 'A' + 1) - 1;

        internal static string Name(int row, int column) => ColumnName(column) + (row + 1).ToString(CultureInfo.InvariantCulture);

        /// <summary>"Sheet1!$A$1" for one cell, "Sheet1!$A$1:$B$3" for a range.</summary>
        internal static string Address(string sheet, int row, int column, int lastRow, int lastColumn)
        {
            string Absolute(int r, int c) => $"${ColumnName(c)}${(r + 1).ToString(CultureInfo.InvariantCulture)}";
            string prefix = sheet == null ? "" : Quoted(sheet) + "!";
            string range = Absolute(row, column);
            if (lastRow != row || lastColumn != column) range += ":" + Absolute(lastRow, lastColumn);
            return prefix + range;
        }

        private static string Quoted(string sheet) =>
            Regex.IsMatch(sheet, "^[A-Za-z_][A-Za-z0-9_]*$") ? sheet : "'" + sheet + "'";

        /// <summary>The place of a cell name such as "B2" or "$B$2".</summary>
        internal static CellPlace Parse(string name)
        {
            if (name == null) throw new ArgumentNullException(nameof(name));
            var match = A1.Match(name.Trim());
            if (!match.Success) throw new ArgumentException($"'{name}' is not a cell name such as \"B2\".", nameof(name));
            int row = int.Parse(match.Groups[2].Value, CultureInfo.InvariantCulture) - 1;
            if (row < 0) throw new ArgumentException($"'{name}' names row 0; rows are named from 1.", nameof(name));
            return new CellPlace(row, ColumnIndex(match.Groups[1].Value));
        }

        /// <summary>The worksheet (null when none is named) and the place of a reference.</summary>
        internal static (string Sheet, CellPlace Place) ParseReference(string reference)
        {
            var (sheet, rest) = SplitSheet(reference);
            return (sheet, Parse(rest));
        }

        /// <summary>The most cells that a range makes: as many as a column has. A range as large as a
        /// worksheet (17 billion cells) would take far more memory than there is.</summary>
        internal const int MostMade = ChartDataWorksheet.Rows;

        /// <summary>The count of cells from the first to the last corner of a range.</summary>
        internal static long Count(CellPlace first, CellPlace last) =>
            (long)(last.Row - first.Row + 1) * (last.Column - first.Column + 1);

        /// <summary>A range whose cells are made (each one an object): one of more cells than a range
        /// makes is refused, naming it, before any is made.</summary>
        internal static (string Sheet, CellPlace First, CellPlace Last) ParseMadeRange(string formula)
        {
            var (sheet, first, last) = ParseRange(formula);
            long count = Count(first, last);
            if (count > MostMade)
                throw new ArgumentException($"The range '{formula}' holds {count} cells; a range gives at most {MostMade} " +
                                            "(a whole column).", nameof(formula));
            return (sheet, first, last);
        }

        /// <summary>The worksheet (null when none is named) and the corners of a range; one cell is a
        /// range too. Every road to a range's cells reads it here: a corner past the worksheet is
        /// refused, and a road that makes the cells reads it through ParseMadeRange.</summary>
        internal static (string Sheet, CellPlace First, CellPlace Last) ParseRange(string formula)
        {
            var (sheet, rest) = SplitSheet(formula);
            var corners = rest.Split(':');
            if (corners.Length > 2) throw new ArgumentException($"'{formula}' is not a cell range such as \"A1:B3\".", nameof(formula));
            var first = Parse(corners[0]);
            var last = corners.Length == 2 ? Parse(SplitSheet(corners[1]).Text) : first;
            var top = new CellPlace(Math.Min(first.Row, last.Row), Math.Min(first.Column, last.Column));
            var bottom = new CellPlace(Math.Max(first.Row, last.Row), Math.Max(first.Column, last.Column));
            ChartDataWorksheet.Within(bottom.Row, bottom.Column);
            return (sheet, top, bottom);
        }

        private static (string Sheet, string Text) SplitSheet(string reference)
        {
            if (reference == null) throw new ArgumentNullException(nameof(reference));
            string text = reference.Trim().TrimStart('=');
            int bang = text.LastIndexOf('!');
            if (bang < 0) return (null, text);
            string sheet = text.Substring(0, bang);
            if (sheet.Length > 1 && sheet[0] == '\'' && sheet[^1] == '\'') sheet = sheet.Substring(1, sheet.Length - 2);
            return (sheet, text.Substring(bang + 1));
        }

        /// <summary>The formula with its A1 references in R1C1 form, counted from the cell at row, column.</summary>
        internal static string ToR1C1(string formula, int row, int column) =>
            A1InFormula.Replace(formula, m =>
            {
                int r = int.Parse(m.Groups[5].Value, CultureInfo.InvariantCulture) - 1;
                int c = ColumnIndex(m.Groups[3].Value);
                string Coordinate(string letter, bool absolute, int at, int from) =>
                    absolute ? letter + (at + 1).ToString(CultureInfo.InvariantCulture)
                    : at == from ? letter : $"{letter}[{(at - from).ToString(CultureInfo.InvariantCulture)}]";
                return m.Groups[1].Value + Coordinate("R", m.Groups[4].Value == "$", r, row) + Coordinate("C", m.Groups[2].Value == "$", c, column);
            });

        /// <summary>The formula with its R1C1 references in A1 form, counted from the cell at row, column.</summary>
        internal static string FromR1C1(string formula, int row, int column) =>
            R1C1InFormula.Replace(formula, m =>
            {
                (int at, bool absolute) Coordinate(string text, int from)
                {
                    if (text.Length == 0) return (from, false);
                    if (text[0] == '[') return (from + int.Parse(text.Trim('[', ']'), CultureInfo.InvariantCulture), false);
                    return (int.Parse(text, CultureInfo.InvariantCulture) - 1, true);
                }
                var (r, rowAbsolute) = Coordinate(m.Groups[2].Value, row);
                var (c, columnAbsolute) = Coordinate(m.Groups[3].Value, column);
                if (r < 0 || c < 0) throw new ArgumentException($"'{m.Value}' points before the first row or column.");
                return m.Groups[1].Value + (columnAbsolute ? "$" : "") + ColumnName(c) + (rowAbsolute ? "$" : "") +
                       (r + 1).ToString(CultureInfo.InvariantCulture);
            });
    }

    /// <summary>
    /// The formulas a chart's data cell can compute: numbers, cell references (of any worksheet of
    /// the workbook), + - * / and parentheses, and SUM, AVERAGE, MIN, MAX and COUNT over
    /// references, ranges and numbers. A formula that cannot be computed, a text in arithmetic and
    /// a reference to the cell itself give the value "#VALUE!"; one whose result is not a finite
    /// number (1E308*10, a cell's text "Infinity") gives "#NUM!", as no cell holds such a number; a
    /// formula that refers to a cell holding either gives that. An empty cell counts as 0. A range
    /// is read through the cells made on it, so a formula over a whole worksheet makes no cell.
    /// </summary>
    internal static partial class Formulas
    {
        internal const string Error = "#VALUE!", NumberError = "#NUM!";

        private static readonly Regex Token = new Regex(
            @"\s*(?:(?<number>[0-9]+(?:\.[0-9]*)?(?:[eE][-+]?[0-9]+)?)|(?<function>[A-Za-z]+)\s*\(|(?<range>(?:(?:'[^']+'|[A-Za-z_][A-Za-z0-9_]*)!)?\$?[A-Za-z]{1,3}\$?[0-9]{1,7}(?::\$?[A-Za-z]{1,3}\$?[0-9]{1,7})?)|(?<symbol>[-+*/(),]))");

        /// <summary>A formula that gives an error value: "#VALUE!" unless it says another.</summary>
        private sealed class Failed : Exception
        {
            internal Failed(string value = Error) => Value = value;

            internal string Value { get; }
        }

        internal static object Evaluate(ChartDataCell cell, bool update, HashSet<ChartDataCell> open)
        {
            try
            {
                open.Add(cell);
                var tokens = Tokens(cell.Formula.Trim().TrimStart('='));
                int at = 0;
                double result = new Parser(cell, update, open, tokens).Sum(ref at);
                if (at != tokens.Count) throw new Failed();
                return double.IsFinite(result) ? result : NumberError;
            }
            catch (Failed failed)
            {
                return failed.Value;
            }
            catch (ArgumentException)
            {
                return Error;
            }
            finally
            {
                open.Remove(cell);
            }
        }

        private static List<(string Kind, string Text)> Tokens(string formula)
        {
            var tokens = new List<(string, string)>();
            int at = 0;
            while (at < formula.Length)
            {
                var match = Token.Match(formula, at);
                if (!match.Success || match.Index != at)
                {
                    if (formula.Substring(at).Trim().Length == 0) break;
                    throw new Failed();
                }
                string kind = new[] { "number", "function", "range", "symbol" }.First(k => match.Groups[k].Success);
                tokens.Add((kind, match.Groups[kind].Value));
                at += match.Length;
            }
            return tokens;
        }

        private sealed partial class Parser
        {
            private readonly ChartDataCell cell;
            private readonly bool update;
            private readonly HashSet<ChartDataCell> open;
            private readonly List<(string Kind, string Text)> tokens;

            internal Parser(ChartDataCell cell, bool update, HashSet<ChartDataCell> open, List<(string, string)> tokens)
            {
                this.cell = cell;
                this.update = update;
                this.open = open;
                this.tokens = tokens;
            }

            private bool Next(ref int at, string symbol)
            {
                if (at < tokens.Count && tokens[at].Kind == "symbol" && tokens[at].Text == symbol)
                {
                    at++;
                    return true;
                }
                return false;
            }

            internal double Sum(ref int at)
            {
                double value = Product(ref at);
                while (true)
                {
                    if (Next(ref at, "+")) value += Product(ref at);
                    else if (Next(ref at, "-")) value -= Product(ref at);
                    else return value;
                }
            }

            private double Product(ref int at)
            {
                double value = Factor(ref at);
                while (true)
                {
                    if (Next(ref at, "*")) value *= Factor(ref at);
                    else if (Next(ref at, "/"))
                    {
                        double divisor = Factor(ref at);
                        if (divisor == 0) throw new Failed();
                        value /= divisor;
                    }
                    else return value;
                }
            }

            private double Factor(ref int at)
            {
                if (Next(ref at, "-")) return -Factor(ref at);
                if (Next(ref at, "+")) return Factor(ref at);
                if (Next(ref at, "("))
                {
                    double value = Sum(ref at);
                    if (!Next(ref at, ")")) throw new Failed();
                    return value;
                }
                if (at >= tokens.Count) throw new Failed();
                var (kind, text) = tokens[at++];
                switch (kind)
                {
                    case "number":
                        return double.Parse(text, NumberStyles.Float, CultureInfo.InvariantCulture);
                    case "range":
                        var range = Range(text);
                        if (range.Count != 1) throw new Failed();
                        var value = ValueOf(range.Sheet.CellsMade(range.First, range.Last).FirstOrDefault());
                        return value == null ? 0 : value.Number ?? throw new Failed();
                    case "function":
                        return Function(text.ToUpperInvariant(), ref at);
                    default:
                        throw new Failed();
                }
            }

            private double Function(string name, ref int at)
            {
                var numbers = new List<double>();
                if (!Next(ref at, ")"))
                {
                    do
                    {
                        if (at < tokens.Count && tokens[at].Kind == "range" &&
                            (at + 1 == tokens.Count || tokens[at + 1].Text == "," || tokens[at + 1].Text == ")"))
                        {
                            // A reference or range: its numbers; texts and empty cells are left out.
                            var range = Range(tokens[at++].Text);
                            foreach (var referred in range.Sheet.CellsMade(range.First, range.Last))
                                if (ValueOf(referred)?.Number is double n) numbers.Add(n);
                        }
                        else numbers.Add(Sum(ref at));
                    } while (Next(ref at, ","));
                    if (!Next(ref at, ")")) throw new Failed();
                }
                return name switch
                {
                    "SUM" => numbers.Sum(),
                    "AVERAGE" when numbers.Count > 0 => numbers.Average(),
                    "MIN" => numbers.Count == 0 ? 0 : numbers.Min(),
                    "MAX" => numbers.Count == 0 ? 0 : numbers.Max(),
                    "COUNT" => numbers.Count,
                    _ => throw new Failed(),
                };
            }

            /// <summary>The worksheet and corners of a reference or range; the cells it covers are
            /// those made on it, as no other holds anything.</summary>
            private (ChartDataWorksheet Sheet, CellPlace First, CellPlace Last, long Count) Range(string text)
            {
                var (sheetName, first, last) = CellNames.ParseRange(text);
                var sheet = sheetName == null ? cell.Worksheet : cell.Worksheet.Workbook.Sheet(sheetName);
                return (sheet, first, last, CellNames.Count(first, last));
            }

            /// <summary>The referred cell, its formula calculated first when asked; null for an empty
            /// cell (or none made).</summary>
            private ChartDataCell ValueOf(ChartDataCell referred)
            {
                if (referred == null) return null;
                if (open.Contains(referred)) throw new Failed();
                if (update && referred.Formula != null) referred.Computed(Evaluate(referred, true, open));
                if (referred.Value is string text && (text == Error || text == NumberError)) throw new Failed(text);
                if (referred.Number is double number && !double.IsFinite(number)) throw new Failed(NumberError);
                return referred.Value == null ? null : referred;
            }
        }
    }
}
