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
    /// references, ranges and numbers, spelt as a spreadsheet takes them: functions, columns and
    /// worksheets named in any case, a number begun at its point (".5"), blanks between the parts
    /// and around a range's colon. Each part of a formula (a number it writes, a cell it refers
    /// to, an operator's or a function's result) has a value: a part whose value is not a finite
    /// number (1E400, 1E308*10, a sum past the largest number, a cell's text "Infinity") is the error
    /// "#NUM!" wherever it stands, as no cell holds such a number; a text or a range in arithmetic, a
    /// division by 0, a function that is none of these and an average of no numbers are "#VALUE!";
    /// a cell holding an error gives it. A formula is read from the left, and the first error it
    /// meets is its value (the references after it are not read), but COUNT counts the numbers of
    /// its arguments and leaves an argument or a cell whose value is an error out. A formula that
    /// cannot be read gives "#VALUE!", as does one that refers to itself through the references it
    /// reads (a cycle), and every other formula of the cycle. An empty cell counts as 0. A range is
    /// read through the cells made on it, so a formula over a whole worksheet makes no cell.
    /// </summary>
    internal static partial class Formulas
    {
        internal const string Error = "#VALUE!", NumberError = "#NUM!";

        // A number begun at its point (".5") is the last that a token is tried as, so that the
        // others cost what they did.
        private static readonly Regex Token = new Regex(
            @"\s*(?:(?<number>[0-9]+(?:\.[0-9]*)?(?:[eE][-+]?[0-9]+)?)|(?<function>[A-Za-z]+)\s*\(|(?<range>(?:(?:'[^']+'|[A-Za-z_][A-Za-z0-9_]*)!)?\$?[A-Za-z]{1,3}\$?[0-9]{1,7}(?:\s*:\s*\$?[A-Za-z]{1,3}\$?[0-9]{1,7})?)|(?<symbol>[-+*/(),])|(?<number>\.[0-9]+(?:[eE][-+]?[0-9]+)?))");

        /// <summary>Where a formula cannot be read on: its reading stops there with "#VALUE!".</summary>
        private sealed class Unreadable : Exception
        {
        }

        /// <summary>
        /// Gives each of the cells its formula's value. With update, each cell with a formula that
        /// one of them refers to (through others too) is given its value before the formula that
        /// reads it goes on, each formula computed once; without, the cells they refer to are read
        /// as they are. A reading that needs a cell not yet calculated waits while that cell's is
        /// taken, on a stack of the calculation's own, so that a chain of any length takes no deeper
        /// call. The cells that lead to each other through the references their readings read are
        /// found as the strongly connected parts of those references (Tarjan's walk): a reading that
        /// meets a cell of a part not yet complete is one of a cycle, and gives "#VALUE!".
        /// </summary>
        internal static void Calculate(IEnumerable<ChartDataCell> cells, bool update)
        {
            var reached = new Dictionary<ChartDataCell, Parser>();
            var open = new HashSet<ChartDataCell>();   // the cells reached whose part is not complete
            var held = new Stack<Parser>();            // the same, in the order they were reached
            var path = new Stack<Parser>();            // the readings waiting, each for the one above it

            void Reach(ChartDataCell cell)
            {
                var reading = new Parser(cell, update, open, reached.Count);
                reached.Add(cell, reading);
                open.Add(cell);
                held.Push(reading);
                path.Push(reading);
            }

            foreach (var start in cells)
            {
                if (start.Formula == null || reached.ContainsKey(start)) continue;
                Reach(start);
                while (path.Count > 0)
                {
                    var reading = path.Peek();
                    if (reading.Run(reached) is { } needed)
                    {
                        Reach(needed);
                        continue;
                    }
                    reading.Cell.Computed(reading.Result);
                    path.Pop();
                    if (path.Count > 0) path.Peek().Low = Math.Min(path.Peek().Low, reading.Low);
                    if (reading.Low != reading.Index) continue;
                    // The readings held from this one on lead to each other: each that leads to
                    // another met it unfinished and gave "#VALUE!".
                    Parser member;
                    do
                    {
                        member = held.Pop();
                        open.Remove(member.Cell);
                    } while (member != reading);
                }
            }
        }

        private static readonly string[] Kinds = { "number", "function", "range", "symbol" };

        /// <summary>The tokens of a formula; null for one that cannot be read.</summary>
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
                    return null;
                }
                foreach (string kind in Kinds)
                {
                    var group = match.Groups[kind];
                    if (!group.Success) continue;
                    tokens.Add((kind, group.Value));
                    break;
                }
                at += match.Length;
            }
            return tokens;
        }

        /// <summary>A step of a formula's reading, in the order the reading takes them.</summary>
        private enum Step : byte
        {
            /// <summary>A number that the formula writes (Number).</summary>
            Number,
            /// <summary>The number of a reference's cell (Target: the cell, null where none is made).</summary>
            Cell,
            Negate,
            Add,
            Subtract,
            Multiply,
            Divide,
            /// <summary>A function's arguments begin.</summary>
            Arguments,
            /// <summary>An argument of COUNT begins: an error in it leaves it out, the reading going
            /// on at the step its Number gives (the one after its end).</summary>
            Counted,
            /// <summary>The value above is the next of its arguments (Number: 1 where it ends one of
            /// COUNT's).</summary>
            Argument,
            /// <summary>The numbers of a reference or range given as an argument (Target: its cells
            /// made; Number: 1 for COUNT's, which leaves a cell holding an error out).</summary>
            Range,
            /// <summary>The function (Target: its name) of the arguments above.</summary>
            Call,
            /// <summary>An error value (Target) here.</summary>
            Fail,
            /// <summary>The formula cannot be read on from here.</summary>
            Unreadable,
        }

        /// <summary>What a cell that a reading refers to gives it.</summary>
        private enum Content : byte
        {
            Nothing,
            Number,
            Text,
            Error,
            /// <summary>A cell of a cycle with the reading.</summary>
            Cycle,
            /// <summary>A cell whose formula is to be calculated first.</summary>
            Waited,
        }

        /// <summary>A cell's formula read for a calculation: read once into its steps, which it then
        /// takes in order, waiting where it needs a cell's value that is not yet calculated, till it
        /// has its value.</summary>
        private sealed partial class Parser
        {
            private readonly ChartDataCell cell;
            // Whether a cell with a formula that it refers to is calculated before it is read.
            private readonly bool update;
            // The cells reached whose part is not complete: a reference to one is one of a cycle.
            private readonly HashSet<ChartDataCell> open;
            private List<(string Kind, string Text)> tokens;   // while the steps are written

            [NonSerialized] private List<(Step Step, double Number, object Target)> steps;
            [NonSerialized] private int taken;          // the steps taken
            [NonSerialized] private int within;         // the cells of a range step taken
            [NonSerialized] private List<double> values;
            [NonSerialized] private List<List<double>> arguments;
            // The arguments of COUNT being read: where each goes on, and the values and arguments before it.
            [NonSerialized] private List<(int End, int Values, int Arguments)> counted;
            [NonSerialized] private int nesting;          // while written: the factors the reading is in

            /// <summary>The deepest nesting of parentheses, signs and functions a formula can have.</summary>
            internal const int MostNesting = 1000;

            internal Parser(ChartDataCell cell, bool update, HashSet<ChartDataCell> open, int index)
            {
                this.cell = cell;
                this.update = update;
                this.open = open;
                Index = Low = index;
                tokens = Tokens(cell.Formula.Trim().TrimStart('='));
                steps = new List<(Step, double, object)>(tokens == null ? 1 : tokens.Count + 1);
                try
                {
                    if (tokens == null) throw new Unreadable();
                    int at = 0;
                    Sum(ref at);
                    if (at != tokens.Count) throw new Unreadable();
                }
                catch (Exception e) when (e is Unreadable or ArgumentException)
                {
                    // An ArgumentException: a reference that names no cell (past the worksheet, or of no
                    // worksheet there is). An argument of COUNT left out before it goes on here.
                    // (A Counted step that has not ended yet goes on at 0.)
                    for (int i = 0; i < steps.Count; i++)
                        if (steps[i].Step == Step.Counted && steps[i].Number == 0) steps[i] = (Step.Counted, steps.Count, null);
                    Write(Step.Unreadable);
                }
                tokens = null;
                values = new List<double>();
            }

            internal ChartDataCell Cell => cell;

            /// <summary>Its place in the order the calculation reached the cells.</summary>
            [field: NonSerialized] internal int Index { get; }

            /// <summary>The least place of a cell of an unfinished part that it leads to.</summary>
            [field: NonSerialized] internal int Low { get; set; }

            /// <summary>The formula's value, once its reading has ended.</summary>
            [field: NonSerialized] internal object Result { get; private set; }

            private bool Next(ref int at, string symbol)
            {
                if (at < tokens.Count && tokens[at].Kind == "symbol" && tokens[at].Text == symbol)
                {
                    at++;
                    return true;
                }
                return false;
            }

            private void Write(Step step, double number = 0, object target = null) => steps.Add((step, number, target));

            private void Sum(ref int at)
            {
                Product(ref at);
                while (true)
                {
                    if (Next(ref at, "+")) Product(ref at, Step.Add);
                    else if (Next(ref at, "-")) Product(ref at, Step.Subtract);
                    else return;
                }
            }

            /// <summary>A product, then the step that takes it.</summary>
            private void Product(ref int at, Step then)
            {
                Product(ref at);
                Write(then);
            }

            private void Product(ref int at)
            {
                Factor(ref at);
                while (true)
                {
                    if (Next(ref at, "*")) Factor(ref at, Step.Multiply);
                    else if (Next(ref at, "/")) Factor(ref at, Step.Divide);
                    else return;
                }
            }

            /// <summary>A factor, then the step that takes it.</summary>
            private void Factor(ref int at, Step then)
            {
                Factor(ref at);
                Write(then);
            }

            /// <summary>A factor: the reading of a formula calls itself once a level.</summary>
            private void Factor(ref int at)
            {
                Bound();
                nesting++;
                try
                {
                    Nested(ref at);
                }
                finally
                {
                    nesting--;
                }
            }

            /// <summary>Refuses a part nested in more than <see cref="MostNesting"/> others, whatever it
            /// is: a formula nested deeper is unreadable, not a stack that overflows and ends the
            /// process. Each road to a part passes here: a factor, and a reference or range that is an
            /// argument by itself (read whole, with no factor of its own).</summary>
            private void Bound()
            {
                if (nesting > MostNesting) throw new Unreadable();
            }

            private void Nested(ref int at)
            {
                if (Next(ref at, "-"))
                {
                    Factor(ref at, Step.Negate);
                    return;
                }
                if (Next(ref at, "+"))
                {
                    Factor(ref at);
                    return;
                }
                if (Next(ref at, "("))
                {
                    Sum(ref at);
                    if (!Next(ref at, ")")) throw new Unreadable();
                    return;
                }
                if (at >= tokens.Count) throw new Unreadable();
                var (kind, text) = tokens[at++];
                switch (kind)
                {
                    case "number":
                        Write(Step.Number, double.Parse(text, NumberStyles.Float, CultureInfo.InvariantCulture));
                        return;
                    case "range":
                        var (sheet, first, last) = Range(text);
                        // A range is no number: one of more cells than one is an error in arithmetic.
                        if (CellNames.Count(first, last) != 1) Write(Step.Fail, target: Error);
                        else Write(Step.Cell, target: sheet.CellsMade(first, last).FirstOrDefault());
                        return;
                    case "function":
                        Function(text.ToUpperInvariant(), ref at);
                        return;
                    default:
                        throw new Unreadable();
                }
            }

            private void Function(string name, ref int at)
            {
                bool count = name == "COUNT";
                Write(Step.Arguments);
                if (!Next(ref at, ")"))
                {
                    do
                    {
                        if (at < tokens.Count && tokens[at].Kind == "range" &&
                            (at + 1 == tokens.Count || tokens[at + 1].Text == "," || tokens[at + 1].Text == ")"))
                        {
                            Bound();
                            var (sheet, first, last) = Range(tokens[at++].Text);
                            Write(Step.Range, count ? 1 : 0, sheet.CellsMade(first, last).ToList());
                        }
                        else if (count)
                        {
                            int begun = steps.Count;
                            Write(Step.Counted);
                            Sum(ref at);
                            Write(Step.Argument, 1);
                            steps[begun] = (Step.Counted, steps.Count, null);
                        }
                        else
                        {
                            Sum(ref at);
                            Write(Step.Argument);
                        }
                    } while (Next(ref at, ","));
                    if (!Next(ref at, ")")) throw new Unreadable();
                }
                Write(Step.Call, target: name);
            }

            /// <summary>The worksheet (named in any case) and corners of a reference or range; the cells
            /// it covers are those made on it, as no other holds anything.</summary>
            private (ChartDataWorksheet Sheet, CellPlace First, CellPlace Last) Range(string text)
            {
                var (sheetName, first, last) = CellNames.ParseRange(text);
                return (sheetName == null ? cell.Worksheet : cell.Worksheet.Workbook.Sheet(sheetName, anyCase: true), first, last);
            }

            /// <summary>Takes the reading's steps from where it stopped: null once it has its value
            /// (Result), else the cell with a formula it needs first, which the calculation has not
            /// reached.</summary>
            internal ChartDataCell Run(Dictionary<ChartDataCell, Parser> reached)
            {
                while (Result == null)
                {
                    if (taken == steps.Count)
                    {
                        End(values[^1]);
                        break;
                    }
                    var (step, number, target) = steps[taken];
                    switch (step)
                    {
                        case Step.Number:
                            if (!Put(number)) continue;
                            break;
                        case Step.Cell:
                            var referred = (ChartDataCell)target;
                            switch (Read(referred, reached, out double read, out string error))
                            {
                                case Content.Waited: return referred;
                                case Content.Cycle: End(Error); continue;
                                case Content.Text: Fail(Error); continue;
                                case Content.Error: Fail(error); continue;
                            }
                            if (!Put(read)) continue;
                            break;
                        case Step.Negate:
                            if (!Put(-Take())) continue;
                            break;
                        case Step.Add:
                        case Step.Subtract:
                        case Step.Multiply:
                        case Step.Divide:
                            double right = Take(), left = Take();
                            if (step == Step.Divide && right == 0)
                            {
                                Fail(Error);
                                continue;
                            }
                            if (!Put(step switch
                                {
                                    Step.Add => left + right,
                                    Step.Subtract => left - right,
                                    Step.Multiply => left * right,
                                    _ => left / right,
                                }))
                                continue;
                            break;
                        case Step.Arguments:
                            (arguments ??= new List<List<double>>()).Add(new List<double>());
                            break;
                        case Step.Counted:
                            (counted ??= new List<(int, int, int)>()).Add(((int)number, values.Count, arguments.Count));
                            break;
                        case Step.Argument:
                            arguments[^1].Add(Take());
                            if (number == 1) counted.RemoveAt(counted.Count - 1);
                            break;
                        case Step.Range:
                            // Its numbers; texts and empty cells are left out, and errors by COUNT.
                            var cells = (List<ChartDataCell>)target;
                            int at = taken;
                            for (; within < cells.Count && taken == at && Result == null; within++)
                            {
                                switch (Read(cells[within], reached, out double n, out string failed))
                                {
                                    case Content.Waited: return cells[within];
                                    case Content.Cycle: End(Error); break;
                                    case Content.Error when number == 0: Fail(failed); break;
                                    case Content.Number when ErrorOf(n) is { } wrong:
                                        if (number == 0) Fail(wrong);
                                        break;
                                    case Content.Number: arguments[^1].Add(n); break;
                                }
                            }
                            within = 0;
                            if (taken != at || Result != null) continue;
                            break;
                        case Step.Call:
                            var numbers = arguments[^1];
                            arguments.RemoveAt(arguments.Count - 1);
                            bool given = (string)target switch
                            {
                                "SUM" => Put(numbers.Sum()),
                                "AVERAGE" when numbers.Count > 0 => Put(Mean(numbers)),
                                "MIN" => Put(numbers.Count == 0 ? 0 : numbers.Min()),
                                "MAX" => Put(numbers.Count == 0 ? 0 : numbers.Max()),
                                "COUNT" => Put(numbers.Count),
                                _ => Fail(Error),
                            };
                            if (!given) continue;
                            break;
                        case Step.Fail:
                            Fail((string)target);
                            continue;
                        default:
                            End(Error);
                            continue;
                    }
                    taken++;
                }
                return null;
            }

            /// <summary>The error a part whose value is the number gives: "#NUM!" for one that is not
            /// finite, else none. Every part's value passes here: a number the formula writes, a
            /// cell's number, an operator's and a function's result.</summary>
            private static string ErrorOf(double value) => double.IsFinite(value) ? null : NumberError;

            /// <summary>Puts a part's value above the others, or fails with its error.</summary>
            private bool Put(double value)
            {
                if (ErrorOf(value) is { } error) return Fail(error);
                values.Add(value);
                return true;
            }

            private double Take()
            {
                double value = values[^1];
                values.RemoveAt(values.Count - 1);
                return value;
            }

            /// <summary>A part whose value is the error: the argument of COUNT that holds it is left
            /// out, the reading going on after it; else the formula's value is the error.</summary>
            private bool Fail(string error)
            {
                if (counted == null || counted.Count == 0)
                {
                    End(error);
                    return false;
                }
                var (end, heldValues, heldArguments) = counted[^1];
                counted.RemoveAt(counted.Count - 1);
                values.RemoveRange(heldValues, values.Count - heldValues);
                arguments.RemoveRange(heldArguments, arguments.Count - heldArguments);
                taken = end;
                return false;
            }

            /// <summary>The mean of finite numbers, which is finite: where their sum passes the largest
            /// number, it is that of the numbers scaled down by a power of two (which is exact) and
            /// scaled back, held between the least and the greatest of them against rounding.</summary>
            private static double Mean(List<double> numbers)
            {
                double mean = numbers.Average();
                if (double.IsFinite(mean)) return mean;
                double scaled = 0;
                foreach (double n in numbers) scaled += Math.ScaleB(n, -64);
                return Math.Clamp(Math.ScaleB(scaled / numbers.Count, 64), numbers.Min(), numbers.Max());
            }

            /// <summary>Ends the reading with its value, and lets go of what it read with.</summary>
            private void End(object result)
            {
                Result = result;
                steps = null;
                values = null;
                arguments = null;
                counted = null;
            }

            /// <summary>What the referred cell gives the reading: its number or its error value; with
            /// update, a cell whose formula the calculation has not reached waits for it; a cell of an
            /// unfinished part is one of a cycle with this one.</summary>
            private Content Read(ChartDataCell referred, Dictionary<ChartDataCell, Parser> reached, out double number, out string error)
            {
                number = 0;
                error = null;
                if (referred == null) return Content.Nothing;
                if (open.Contains(referred))
                {
                    Low = Math.Min(Low, reached[referred].Index);
                    return Content.Cycle;
                }
                if (update && referred.Formula != null && !reached.ContainsKey(referred)) return Content.Waited;
                if (referred.Value is string text && (text == Error || text == NumberError))
                {
                    error = text;
                    return Content.Error;
                }
                if (referred.Number is double held)
                {
                    number = held;
                    return Content.Number;
                }
                return referred.Value == null ? Content.Nothing : Content.Text;
            }
        }
    }
}
