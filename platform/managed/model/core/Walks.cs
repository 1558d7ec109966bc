using System;
using System.Collections.Generic;
using System.Reflection;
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
    /// one (see <see cref="CanHold"/>: values, cells, the workbook), and of a series' points goes
    /// only into those that hold a part that can (see <see cref="Charts.ChartDataPointCollection.HoldingText"/>).
    /// </summary>
    internal static class ChartText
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
                return CanHold(value.GetType());
            }
        }

        /// <summary>
        /// Whether an object of the class can hold a chart's character format where the walk goes
        /// (through the saved fields that are no links and the items of lists, arrays, sets and maps,
        /// into no shape and no text frame), decided once for each class, with every type its
        /// places reach, from the types those places declare: a place of a class or interface of
        /// the model can hold an object of any class of the model that takes its place, one of a
        /// generic type of the framework what the types it names can, one of `object` or another
        /// class of the framework anything, and a text, a number or another value without places
        /// nothing. A class whose places hold values and links alone (a value, a cell, a
        /// workbook) cannot.
        /// </summary>
        internal static bool CanHold(Type type) => Decided.TryGetValue(type, out bool can) ? can : Decide(type);

        private static readonly System.Collections.Concurrent.ConcurrentDictionary<Type, bool> Decided = new();
        private static readonly object Deciding = new object();

        /// <summary>The classes of the model that stand for each of its types met (see <see cref="ClassesOf"/>).</summary>
        private static Dictionary<Type, List<Type>> classes;

        private static bool Decide(Type start)
        {
            lock (Deciding)
            {
                if (Decided.TryGetValue(start, out bool known)) return known;
                // The types reached from the start, each with the types its objects' places declare.
                var next = new Dictionary<Type, List<Type>> { [start] = null };
                var holding = new Queue<Type>();
                var open = new Stack<Type>();
                open.Push(start);
                while (open.Count > 0)
                {
                    var type = open.Pop();
                    var to = new List<Type>();
                    if (Steps(type, to)) holding.Enqueue(type);
                    next[type] = to;
                    foreach (var reached in to)
                        if (Decided.TryGetValue(reached, out bool decided))
                        {
                            if (decided) holding.Enqueue(type);
                        }
                        else if (next.TryAdd(reached, null)) open.Push(reached);
                }
                // Back from what can hold one to what reaches it.
                var back = new Dictionary<Type, List<Type>>();
                foreach (var (type, to) in next)
                    foreach (var reached in to)
                    {
                        if (!back.TryGetValue(reached, out var from)) back[reached] = from = new List<Type>();
                        from.Add(type);
                    }
                var can = new HashSet<Type>();
                while (holding.Count > 0)
                {
                    var type = holding.Dequeue();
                    if (!can.Add(type)) continue;
                    if (back.TryGetValue(type, out var from))
                        foreach (var each in from) holding.Enqueue(each);
                }
                foreach (var type in next.Keys) Decided[type] = can.Contains(type);
                return Decided[start];
            }
        }

        /// <summary>Adds the types that the places of an object of the type declare; whether the
        /// type itself takes a character format of a chart, or anything.</summary>
        private static bool Steps(Type type, List<Type> to)
        {
            if (type == typeof(string) || type.IsPointer || type.IsPrimitive || type.IsEnum) return false;
            if (type.IsAssignableFrom(typeof(Charts.ChartPortionFormat))) return true;
            if (typeof(IShape).IsAssignableFrom(type) || typeof(ITextFrame).IsAssignableFrom(type)) return false;
            if (Nullable.GetUnderlyingType(type) is { } inner)
            {
                to.Add(inner);
                return false;
            }
            if (type.IsArray)
            {
                to.Add(type.GetElementType());
                return false;
            }
            if (type.Assembly != typeof(Charts.ChartPortionFormat).Assembly)
            {
                if (type.IsGenericType)
                {
                    to.AddRange(type.GetGenericArguments());
                    return false;
                }
                if (!type.IsValueType) return true;
                // (A value of the framework: what its fields declare.)
                to.AddRange(Array.ConvertAll(Intake.Looked(type).LookedFields ?? Array.Empty<System.Reflection.FieldInfo>(), field => field.FieldType));
                return false;
            }
            foreach (var one in ClassesOf(type))
            {
                Form form = Intake.Looked(one);
                if (!form.Kept || form.Flat) continue;
                if (form.Kind is Kind.Fields or Kind.Struct)
                {
                    for (int i = 0; i < form.LookedFields.Length; i++)
                        if (!form.LookedLinks[i]) to.Add(form.LookedFields[i].FieldType);
                }
                else if (form.Kind is Kind.Array or Kind.List or Kind.Set or Kind.Map && form.LookedItems)
                {
                    to.Add(form.Item);
                    if (form.Key != null) to.Add(form.Key);
                }
            }
            return false;
        }

        /// <summary>The classes of the model that can stand for one of its types: the type itself
        /// where it is a class or a struct, and each class that derives from it or implements it,
        /// found by the module's metadata (see <see cref="Classes"/>).</summary>
        private static List<Type> ClassesOf(Type type)
        {
            classes ??= new Dictionary<Type, List<Type>>();
            if (classes.TryGetValue(type, out var known)) return known;
            var found = new List<Type>();
            if (!type.IsAbstract && !type.IsInterface) found.Add(type);
            var definition = type.IsConstructedGenericType ? type.GetGenericTypeDefinition() : type;
            if (!type.IsSealed && !type.IsValueType && definition.Module == typeof(Charts.ChartPortionFormat).Module)
                foreach (var one in Classes.Under(definition))
                    if (one != type && type.IsAssignableFrom(one)) found.Add(one);
            return classes[type] = found;
        }

        /// <summary>
        /// Which classes of the model's module derive from or implement which of its types, read
        /// from the module's metadata once: a type is made only where it stands for a type that the
        /// walk meets, not every type of the module, which would cost a process its first listing
        /// of a chart's text several times over. By row of a type, the rows of the types right
        /// under it (that name it as their base or an interface), and whether each row is a class
        /// that can be made.
        /// </summary>
        private static class Classes
        {
            private static Module module;
            private static System.Reflection.Metadata.MetadataReader reader;
            private static List<int>[] under;
            private static bool[] made;

            private static unsafe void Read(Module of)
            {
                if (!System.Reflection.Metadata.AssemblyExtensions.TryGetRawMetadata(of.Assembly, out byte* blob, out int length))
                    throw new InvalidOperationException("The model's metadata cannot be read.");
                reader = new System.Reflection.Metadata.MetadataReader(blob, length);
                int rows = reader.TypeDefinitions.Count + 1;
                under = new List<int>[rows];
                made = new bool[rows];
                foreach (var handle in reader.TypeDefinitions)
                {
                    var type = reader.GetTypeDefinition(handle);
                    int row = System.Reflection.Metadata.Ecma335.MetadataTokens.GetRowNumber(handle);
                    made[row] = (type.Attributes & (TypeAttributes.Abstract | TypeAttributes.Interface)) == 0 && type.GetGenericParameters().Count == 0;
                    Add(type.BaseType, row);
                    foreach (var face in type.GetInterfaceImplementations()) Add(reader.GetInterfaceImplementation(face).Interface, row);
                }
                module = of;
            }

            /// <summary>Takes the row as one right under the type that the handle names, where it
            /// is one of the module's (a generic type by its definition).</summary>
            private static void Add(System.Reflection.Metadata.EntityHandle over, int row)
            {
                if (over.IsNil) return;
                if (over.Kind == System.Reflection.Metadata.HandleKind.TypeSpecification)
                {
                    var blob = reader.GetBlobReader(reader.GetTypeSpecification((System.Reflection.Metadata.TypeSpecificationHandle)over).Signature);
                    if (blob.ReadSignatureTypeCode() != System.Reflection.Metadata.SignatureTypeCode.GenericTypeInstance) return;
                    blob.ReadSignatureTypeCode();
                    over = blob.ReadTypeHandle();
                }
                if (over.Kind != System.Reflection.Metadata.HandleKind.TypeDefinition) return;
                int at = System.Reflection.Metadata.Ecma335.MetadataTokens.GetRowNumber(over);
                (under[at] ??= new List<int>()).Add(row);
            }

            /// <summary>The classes that can be made under the type (one of the module's, a generic
            /// type by its definition), at any depth.</summary>
            internal static IEnumerable<Type> Under(Type type)
            {
                if (module == null) Read(type.Module);
                var seen = new HashSet<int>();
                var open = new Stack<int>();
                open.Push(type.MetadataToken & 0xFFFFFF);
                while (open.Count > 0)
                {
                    int row = open.Pop();
                    if (under[row] == null) continue;
                    foreach (int one in under[row])
                        if (seen.Add(one))
                        {
                            open.Push(one);
                            if (made[one]) yield return module.ResolveType(0x02000000 | one);
                        }
                }
            }
        }
    }
}
