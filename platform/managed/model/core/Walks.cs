using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using static Zelkor.Zeduva.Persistence;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The walks of the model's trees (math elements, shapes in groups, diagram nodes). A walk that
    /// only reads goes through <see cref="Tree.Walk{T}"/>, which keeps its own stack and so takes any
    /// depth; a walk that stays recursive (copying, moving) enters each node through
    /// <see cref="Nesting.Enter"/>. Both stop with an InvalidOperationException where they come back
    /// to a node they are inside of, which only a graph made past the model's own checks holds.
    /// </summary>
    internal static partial class Tree
    {
        /// <summary>
        /// The nodes under the roots depth first, each node once as it is entered (Leaving false),
        /// then the nodes under it, then once more as it is left (Leaving true). `within` is a node
        /// the walk counts itself inside of from the start (the owner of the roots), or null.
        /// </summary>
        internal static IEnumerable<(T Node, bool Leaving)> Walk<T>(IEnumerable<T> roots, Func<T, IEnumerable<T>> children,
                                                                   T within = null) where T : class
        {
            var path = new HashSet<T>(ReferenceEqualityComparer.Instance);
            if (within != null) path.Add(within);
            var entered = new Stack<T>();
            var pending = new Stack<IEnumerator<T>>();
            pending.Push(roots.GetEnumerator());
            try
            {
                while (pending.Count > 0)
                {
                    var at = pending.Peek();
                    if (at.MoveNext())
                    {
                        var node = at.Current;
                        if (!path.Add(node)) throw HoldsItself(node);
                        yield return (node, false);
                        entered.Push(node);
                        pending.Push(children(node).GetEnumerator());
                        continue;
                    }
                    pending.Pop().Dispose();
                    if (entered.Count > 0 && entered.Count == pending.Count)
                    {
                        var left = entered.Pop();
                        path.Remove(left);
                        yield return (left, true);
                    }
                }
            }
            finally
            {
                while (pending.Count > 0) pending.Pop().Dispose();
            }
        }

        /// <summary>The nodes under the roots, each before the nodes under it.</summary>
        internal static IEnumerable<T> PreOrder<T>(IEnumerable<T> roots, Func<T, IEnumerable<T>> children) where T : class
        {
            foreach (var (node, leaving) in Walk(roots, children))
                if (!leaving) yield return node;
        }

        /// <summary>
        /// How much a walk of the roots would go through: each node with the weight `own` gives it,
        /// counted as often as the walk would meet it (a node under two others twice), up to just past
        /// `limit`, where the count stops. Each node is looked at once, however often it is met, so
        /// this costs what the graph holds, not what it stands for. A node that holds itself (or
        /// `within`) is refused as by <see cref="Walk{T}"/>.
        /// </summary>
        internal static long Expanded<T>(IEnumerable<T> roots, Func<T, IEnumerable<T>> children, Func<T, long> own,
                                         long limit, T within = null) where T : class
        {
            long Sum(long a, long b) => Math.Min(a + b, limit + 1);
            var known = new Dictionary<T, long>(ReferenceEqualityComparer.Instance);
            var path = new HashSet<T>(ReferenceEqualityComparer.Instance);
            if (within != null) path.Add(within);
            var open = new Stack<Counted<T>>();
            open.Push(new Counted<T>(null, roots.GetEnumerator(), 0));
            try
            {
                while (true)
                {
                    var top = open.Peek();
                    if (top.Size <= limit && top.Parts.MoveNext())
                    {
                        var node = top.Parts.Current;
                        if (known.TryGetValue(node, out var size)) top.Size = Sum(top.Size, size);
                        else if (!path.Add(node)) throw HoldsItself(node);
                        else open.Push(new Counted<T>(node, children(node).GetEnumerator(), Math.Min(own(node), limit + 1)));
                        continue;
                    }
                    open.Pop().Parts.Dispose();
                    if (open.Count == 0) return top.Size;
                    path.Remove(top.Node);
                    known[top.Node] = top.Size;
                    open.Peek().Size = Sum(open.Peek().Size, top.Size);
                }
            }
            finally
            {
                while (open.Count > 0) open.Pop().Parts.Dispose();
            }
        }

        /// <summary>A node whose count is being made: the parts still to count and the count so far.</summary>
        private sealed partial class Counted<T>
        {
            internal Counted(T node, IEnumerator<T> parts, long size) => (Node, Parts, Size) = (node, parts, size);

            internal T Node { get; }

            internal IEnumerator<T> Parts { get; }

            internal long Size { get; set; }
        }

        internal static InvalidOperationException HoldsItself(object node) =>
            new InvalidOperationException($"The {node.GetType().Name} holds itself.");

        /// <summary>The shapes and every shape that lies in one, at any depth, each before those in
        /// it: a group's shapes, the group of the shapes drawn over a chart (then those), the
        /// shapes that draw a diagram's nodes, and a summary zoom's sections. A chart or a diagram
        /// whose shapes were never made holds none here, and none is made. The shapes that a change
        /// of the page places or scales are fewer (see <see cref="BaseSlide.AllShapes"/>).</summary>
        internal static IEnumerable<IShape> Shapes(IEnumerable<IShape> shapes) => PreOrder(shapes, Within);

        /// <summary>The shapes right within a shape (see <see cref="Shapes"/>), for a walk whose
        /// roots are not all shapes.</summary>
        internal static IEnumerable<IShape> Within(IShape shape) => shape switch
        {
            Charts.Chart { UserShapesMade: { } drawn } => new IShape[] { drawn },
            SmartArt.SmartArt diagram => diagram.DrawingShapes,
            SummaryZoomFrame { SummaryZoomCollection: SummaryZoomSectionCollection sections } => sections,
            _ => GroupShape.ShapesOf(shape),
        };
    }

    /// <summary>
    /// The guard of the model's recursive walks: each step enters the node it works on and leaves it
    /// when done. A walk refuses to go more than <see cref="MaxDepth"/> nodes deep (or deeper than
    /// the thread's stack allows) and to enter a node it is already inside of, with an
    /// InvalidOperationException, so that neither a deep tree nor a cycle can exhaust the stack.
    /// </summary>
    internal static partial class Nesting
    {
        /// <summary>How deep the recursive walks go: a copy or a move takes shapes along at most this
        /// many levels of groups deep (a group on the page is level 1), a copy of a diagram its nodes
        /// at most this many levels deep.</summary>
        internal const int MaxDepth = 1000;

        [ThreadStatic] private static HashSet<object> path;

        internal static Scope Enter(object node)
        {
            path ??= new HashSet<object>(ReferenceEqualityComparer.Instance);
            if (path.Count >= MaxDepth) throw TooDeep(node);
            RuntimeHelpers.EnsureSufficientExecutionStack();
            if (!path.Add(node)) throw Tree.HoldsItself(node);
            return new Scope(node);
        }

        internal static InvalidOperationException TooDeep(object node) =>
            new InvalidOperationException($"The {node.GetType().Name} lies more than {MaxDepth} levels deep.");

        internal readonly partial struct Scope : IDisposable
        {
            private readonly object node;

            internal Scope(object node) => this.node = node;

            public void Dispose() => path.Remove(node);
        }
    }

    /// <summary>
    /// The text a chart formats itself, outside any text frame: the character formats of the text
    /// formats of the chart, its title, axes and their titles, legend and legend entries, data
    /// table, data labels and their formats, and trend lines, wherever the chart holds one. They are
    /// found by the fields a save writes (see <see cref="FieldWalk"/>), so that a part of the chart
    /// that holds a text format is found without being named here; links are not followed, nor are
    /// the shapes drawn over the chart and the text frames that override its texts, whose text the
    /// text frame walk finds. Nothing is made on the way. The walk costs what the parts that can hold
    /// a text format hold, not the chart's data: it passes over an object whose class cannot hold
    /// one (see <see cref="Holds"/>: values, cells, the workbook), and of a series' points goes
    /// only into those that hold a part that can (see <see cref="Charts.ChartDataPointCollection.HoldingText"/>).
    /// </summary>
    internal static partial class ChartText
    {
        internal static List<Charts.ChartPortionFormat> Formats(Charts.Chart chart)
        {
            var finding = new Finding { Found = new List<Charts.ChartPortionFormat>() };
            var walk = FieldWalk.Begin();
            walk.Push(chart, null);
            walk.Run(ref finding);
            walk.End();
            return finding.Found;
        }

        private ref struct Finding : FieldWalk.IVisitor
        {
            internal List<Charts.ChartPortionFormat> Found;

            public bool Done => false;

            public bool Met(ref FieldWalk walk, object holder, Form form, int index, object value, bool link, object owner)
            {
                if (value is Charts.ChartPortionFormat format)
                {
                    Found.Add(format);
                    return false;
                }
                if (link || value is IShape or ITextFrame) return false;
                if (holder is Charts.ChartDataPointCollection points && points.Lists(value))
                {
                    // The points go in as the list's items would, so the formats come in the same order.
                    foreach (var point in points.HoldingText()) walk.Push(point, owner);
                    return false;
                }
                return Holds(value.GetType());
            }
        }

        /// <summary>
        /// Whether an object of the class, or what a place declared as the type holds, can hold a
        /// chart's character format where the walk goes (through the saved fields that are no links
        /// and the items of lists, arrays, sets and maps, into no shape and no text frame). For a
        /// type of the model the build worked it out, from the types the places of each class that
        /// can take its place declare (see the compiler extension's ChartTextHolders), and wrote
        /// the names of those that can (<see cref="Find"/>); a class it did not see (one of the
        /// compiler's own, which no saved field holds) cannot. An array or a generic type of the
        /// framework can where a type it names can, `object` and another class of the framework
        /// can, a text, a number or another value of the framework cannot. Told once for each type.
        /// </summary>
        internal static bool Holds(Type type) => Told.TryGetValue(type, out bool can) ? can : Told.GetOrAdd(type, Tell);

        private static readonly System.Collections.Concurrent.ConcurrentDictionary<Type, bool> Told = new();

        private static bool Tell(Type type)
        {
            if (type.IsArray) return Holds(type.GetElementType());
            if (type.Assembly == typeof(Charts.ChartPortionFormat).Assembly)
                return Find(type.IsConstructedGenericType ? type.GetGenericTypeDefinition().FullName : type.FullName) >= 0;
            if (type == typeof(string) || type.IsPointer) return false;
            if (type.IsGenericType) return Array.Exists(type.GetGenericArguments(), Holds);
            return !type.IsValueType;
        }
    }
}
