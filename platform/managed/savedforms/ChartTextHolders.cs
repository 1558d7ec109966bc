using System.Collections.Generic;
using System.Linq;
using Microsoft.CodeAnalysis;

namespace Zelkor.Zeduva.SavedForms
{
    /// <summary>
    /// Which types of the model can hold a chart's character format (Charts.ChartPortionFormat)
    /// where the model's walk of a chart's text (its ChartText) goes: through the fields a save
    /// writes that are no links (PartStores.Link) and the items of lists, arrays, sets and maps,
    /// into no shape and no text frame. A place declared as a type of the model can hold an object
    /// of each class of the model that takes its place (the type itself where it is one, and each
    /// class that derives from it or implements it), which holds what the places of its fields
    /// can, its bases' too, and the items of the framework's list or collection it derives from;
    /// one declared as a generic type of the framework what the types it names can; one of
    /// `object`, of another class of the framework, or of a class of the model over a framework
    /// class whose fields the build does not know, anything; a text, an enumeration or another
    /// value of the framework nothing. A class that a save does not keep holds nothing. The build
    /// writes the names of the types that can into ChartText, whose walk passes over an object of
    /// any other class (a value, a cell, the workbook). (What the build itself writes is not seen
    /// here: the interfaces it gives the classes that keep a count, IReached and Reach.IListing,
    /// which no place is declared as, count as holding nothing.)
    /// </summary>
    internal static class ChartTextHolders
    {
        /// <summary>The names of the model's types that can hold one (a generic type's by its
        /// definition: one of them can, for some type arguments), in their ordinal order; none
        /// where the assembly holds no chart's text.</summary>
        internal static List<string> Names(Compilation compilation, FieldWritesGenerator.Plan plan)
        {
            if (compilation.GetTypeByMetadataName("Zelkor.Zeduva.Charts.ChartPortionFormat") is not { } format ||
                compilation.GetTypeByMetadataName("Zelkor.Zeduva.IShape") is not { } shape ||
                compilation.GetTypeByMetadataName("Zelkor.Zeduva.ITextFrame") is not { } frame)
                return new List<string>();
            var types = FieldWritesGenerator.ModelTypes(compilation.Assembly.GlobalNamespace).ToList();
            var places = new Places(compilation, plan, format, shape, frame, types);
            // The types reached from the model's, each with the types its objects' places declare.
            var next = new Dictionary<ITypeSymbol, List<ITypeSymbol>>(SymbolEqualityComparer.Default);
            var holding = new List<ITypeSymbol>();
            var open = new Stack<ITypeSymbol>(types);
            while (open.Count > 0)
            {
                ITypeSymbol type = open.Pop();
                if (next.ContainsKey(type)) continue;
                var to = new List<ITypeSymbol>();
                if (places.Of(type, to)) holding.Add(type);
                next[type] = to;
                foreach (ITypeSymbol reached in to)
                    if (!next.ContainsKey(reached)) open.Push(reached);
            }
            // Back from what can hold one to what reaches it, as the classes that keep a count are found.
            var back = new Dictionary<ITypeSymbol, List<ITypeSymbol>>(SymbolEqualityComparer.Default);
            foreach (var step in next)
                foreach (ITypeSymbol reached in step.Value) ReachedTypes.Add(back, reached, step.Key);
            var can = ReachedTypes.Reaching(holding, type => back.TryGetValue(type, out var from) ? from : Enumerable.Empty<ITypeSymbol>());
            return can.OfType<INamedTypeSymbol>().Where(places.Source)
                .Select(type => FieldWritesGenerator.MetadataName(type.OriginalDefinition))
                .Distinct().OrderBy(name => name, System.StringComparer.Ordinal).ToList();
        }

        /// <summary>What the places of an object of a type declare.</summary>
        private sealed class Places
        {
            private readonly Compilation compilation;
            private readonly FieldWritesGenerator.Plan plan;
            private readonly INamedTypeSymbol format, shape, frame;

            /// <summary>By type of the model (a class, a base, an interface, each also by its
            /// generic definition), the classes kept and made (not abstract, not generic) of it.</summary>
            private readonly Dictionary<ITypeSymbol, List<INamedTypeSymbol>> classes =
                new Dictionary<ITypeSymbol, List<INamedTypeSymbol>>(SymbolEqualityComparer.Default);

            internal Places(Compilation compilation, FieldWritesGenerator.Plan plan, INamedTypeSymbol format, INamedTypeSymbol shape,
                            INamedTypeSymbol frame, List<INamedTypeSymbol> types)
            {
                (this.compilation, this.plan, this.format, this.shape, this.frame) = (compilation, plan, format, shape, frame);
                foreach (INamedTypeSymbol type in types)
                {
                    if (type.TypeKind is not (TypeKind.Class or TypeKind.Struct) || type.IsAbstract || type.IsStatic || Open(type) ||
                        plan.Kept(type) == false)
                        continue;
                    var of = new HashSet<ITypeSymbol>(SymbolEqualityComparer.Default);
                    for (INamedTypeSymbol at = type; at != null; at = at.BaseType) of.UnionWith(new[] { at, at.OriginalDefinition });
                    foreach (INamedTypeSymbol face in type.AllInterfaces) of.UnionWith(new[] { face, face.OriginalDefinition });
                    foreach (ITypeSymbol one in of)
                    {
                        if (!classes.TryGetValue(one, out var list)) classes[one] = list = new List<INamedTypeSymbol>();
                        list.Add(type);
                    }
                }
            }

            /// <summary>Adds the types that the places of an object of the type declare; whether the
            /// type itself takes a chart's character format, or anything.</summary>
            internal bool Of(ITypeSymbol type, List<ITypeSymbol> to)
            {
                switch (type)
                {
                    case IArrayTypeSymbol array:
                        to.Add(array.ElementType);
                        return false;
                    case ITypeParameterSymbol:
                        // (A generic type's own parameter: whatever it stands for.)
                        return true;
                    case not INamedTypeSymbol:
                        // (Pointers hold nothing; `dynamic` is `object`.)
                        return type.TypeKind == TypeKind.Dynamic;
                }
                var named = (INamedTypeSymbol)type;
                if (named.SpecialType == SpecialType.System_String || named.TypeKind == TypeKind.Enum) return false;
                if (Takes(named, format)) return true;
                if (Takes(shape, named) || Takes(frame, named)) return false;
                if (named.OriginalDefinition.SpecialType == SpecialType.System_Nullable_T)
                {
                    to.Add(named.TypeArguments[0]);
                    return false;
                }
                if (!Source(named))
                {
                    var arguments = new List<ITypeSymbol>();
                    for (INamedTypeSymbol at = named; at != null; at = at.ContainingType) arguments.AddRange(at.TypeArguments);
                    to.AddRange(arguments);
                    // (A class of the framework, `object` among them, holds anything; a value nothing.)
                    return arguments.Count == 0 && !named.IsValueType;
                }
                bool holds = false;
                if (!named.IsAbstract && named.TypeKind != TypeKind.Interface && !Open(named)) holds |= Fields(named, to);
                if (!named.IsSealed && !named.IsValueType && classes.TryGetValue(named, out var under))
                    foreach (INamedTypeSymbol one in under)
                        if (!SymbolEqualityComparer.Default.Equals(one, named)) holds |= Fields(one, to);
                return holds;
            }

            /// <summary>By class, what <see cref="Read"/> found of it, once (a class is of many types).</summary>
            private readonly Dictionary<INamedTypeSymbol, (bool Holds, List<ITypeSymbol> Places)> fields =
                new Dictionary<INamedTypeSymbol, (bool, List<ITypeSymbol>)>(SymbolEqualityComparer.Default);

            private bool Fields(INamedTypeSymbol type, List<ITypeSymbol> to)
            {
                if (!fields.TryGetValue(type, out var found))
                {
                    var places = new List<ITypeSymbol>();
                    fields[type] = found = (Read(type, places), places);
                }
                to.AddRange(found.Places);
                return found.Holds;
            }

            /// <summary>Adds the types that the places of an object of the class declare (none where
            /// a save does not keep it): the fields of it and its bases that are no links, and the
            /// items of the framework's list or collection it derives from; whether it derives from a
            /// framework class whose fields the build does not know, which may hold anything.</summary>
            private bool Read(INamedTypeSymbol type, List<ITypeSymbol> to)
            {
                if (plan.Kept(type) == false) return false;
                for (INamedTypeSymbol at = type; at != null && at.SpecialType is not (SpecialType.System_Object or SpecialType.System_ValueType);
                     at = at.BaseType)
                {
                    if (!Source(at))
                    {
                        string name = FieldWritesGenerator.MetadataName(at.OriginalDefinition);
                        if (FieldWritesGenerator.Framework.Bases.FirstOrDefault(framework => framework.Name == name) is not { } known) return true;
                        if (known.Layout.Length > 0) to.Add(at.TypeArguments[0]);
                        return false;
                    }
                    foreach (IFieldSymbol field in plan.SavedFields(at))
                        if (!PartStores.Link(field)) to.Add(field.Type);
                }
                return false;
            }

            /// <summary>Whether a place of the type takes an object of the other: it is the other, a
            /// base of it, an interface it has, or `object`.</summary>
            private static bool Takes(INamedTypeSymbol place, INamedTypeSymbol type)
            {
                if (place.SpecialType == SpecialType.System_Object) return true;
                for (INamedTypeSymbol at = type; at != null; at = at.BaseType)
                    if (SymbolEqualityComparer.Default.Equals(at, place)) return true;
                return type.AllInterfaces.Any(face => SymbolEqualityComparer.Default.Equals(face, place));
            }

            /// <summary>Whether the type, or one it is nested in, has a type argument still to give.</summary>
            private static bool Open(INamedTypeSymbol type)
            {
                for (INamedTypeSymbol at = type; at != null; at = at.ContainingType)
                    if (at.TypeArguments.Any(argument => argument is ITypeParameterSymbol)) return true;
                return false;
            }

            internal bool Source(INamedTypeSymbol type) =>
                SymbolEqualityComparer.Default.Equals(type.ContainingAssembly, compilation.Assembly);
        }
    }
}
