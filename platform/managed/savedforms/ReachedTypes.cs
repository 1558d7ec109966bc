using System.Collections.Generic;
using System.Linq;
using Microsoft.CodeAnalysis;

namespace Zelkor.Zeduva.SavedForms
{
    /// <summary>
    /// Which classes of the model keep the count of the holders that reach their objects in a deck
    /// (the model's IReached, see its Reach): the clips, and every class whose objects may hold,
    /// through the places that count, an object that names a clip. A place that counts is a field
    /// that holds a part (see PartStores.Part, a field set once as the object is made included), a
    /// field that names a clip, the link of a notes or handout manager to its master, and the items
    /// of a collection of the model but those of the deck's collections of clips. What can reach no
    /// clip keeps no count, and no walk of the counts goes into it.
    /// </summary>
    internal static class ReachedTypes
    {
        private static readonly string[] Clips = { "Zelkor.Zeduva.IPPImage", "Zelkor.Zeduva.IAudio", "Zelkor.Zeduva.IVideo" };

        /// <summary>A place of a class that counts: a field (one that names a clip, or holds what
        /// may keep a count, or a list of such), or the items of the collection (Field null).</summary>
        internal struct Place
        {
            internal IFieldSymbol Field;
            internal bool Clip;
            /// <summary>A list of the framework's (the field's, or the one the class derives
            /// from): the count keeps what it counted of it, unless it is declared told.</summary>
            internal bool Listed;
            /// <summary>A list of the framework's declared told (the model's Told): its routes
            /// count what enters and leaves it, so its items are walked as a collection's.</summary>
            internal bool Told;
            /// <summary>The type the items of a collection or a list are declared as (null for a
            /// field that holds one part or names a clip).</summary>
            internal ITypeSymbol Items;
        }

        /// <summary>The items of a list or an array of the framework's that a field is declared as, or null.</summary>
        internal static ITypeSymbol ItemsOf(ITypeSymbol type) => type switch
        {
            IArrayTypeSymbol array => array.ElementType,
            INamedTypeSymbol { IsGenericType: true } named when named.OriginalDefinition.ToDisplayString() is
                "System.Collections.Generic.List<T>" or "System.Collections.Generic.IList<T>" => named.TypeArguments[0],
            _ => null,
        };

        /// <summary>A class that keeps a count: whether it is a root (no class keeping one is a base
        /// of it: the build gives it the count), and the places that count that it declares, or
        /// that the bases it derives them from (which keep no count) declare.</summary>
        internal sealed class Counted
        {
            internal INamedTypeSymbol Type;
            internal bool Root;
            internal List<Place> Own = new List<Place>();
        }

        /// <summary>The classes that keep a count, each partial with partial outer types.</summary>
        internal static List<Counted> Plan(IEnumerable<INamedTypeSymbol> types)
        {
            var classes = types.Where(type => !type.IsStatic && PartStores.MayLieInDeck(type)).ToList();
            var counting = Counting(classes);
            var reaching = new HashSet<ITypeSymbol>(SymbolEqualityComparer.Default);
            foreach (INamedTypeSymbol type in counting)
                foreach (ITypeSymbol one in TypesOf(type)) reaching.Add(one);
            var plan = new List<Counted>();
            foreach (INamedTypeSymbol type in classes)
            {
                if (!counting.Contains(type) || !FieldWritesGenerator.IsPartial(type) || !Outers(type).All(FieldWritesGenerator.IsPartial)) continue;
                var counted = new Counted { Type = type, Root = !Bases(type).Any(counting.Contains) };
                bool manager = type.ToDisplayString() is "Zelkor.Zeduva.MasterNotesSlideManager" or "Zelkor.Zeduva.MasterHandoutSlideManager";
                // Its own fields, and those of the bases up to the first that keeps a count.
                for (INamedTypeSymbol at = type; at != null && (SymbolEqualityComparer.Default.Equals(at, type) || !counting.Contains(at.OriginalDefinition));
                     at = at.BaseType)
                {
                    string definition = at.OriginalDefinition.ToDisplayString();
                    if (definition == "Zelkor.Zeduva.CountedCollection<T>")
                    {
                        if (!ClipsCollection(type) && Reaches(at.TypeArguments[0], reaching)) counted.Own.Add(new Place { Items = at.TypeArguments[0] });
                        break;
                    }
                    if (definition == "System.Collections.Generic.List<T>")
                    {
                        if (Reaches(at.TypeArguments[0], reaching)) counted.Own.Add(new Place { Listed = true, Told = Told(type), Items = at.TypeArguments[0] });
                        break;
                    }
                    foreach (IFieldSymbol field in at.GetMembers().OfType<IFieldSymbol>())
                    {
                        if (field.IsStatic || field.IsConst) continue;
                        if (field.GetAttributes().Any(a => a.AttributeClass?.ToDisplayString() == "System.NonSerializedAttribute")) continue;
                        if (IsClip(field.Type)) counted.Own.Add(new Place { Field = field, Clip = true });
                        else if (PartStores.Counted(field) && ItemsOf(field.Type) is { } items)
                        {
                            if (Reaches(items, reaching)) counted.Own.Add(new Place { Field = field, Listed = true, Told = Told(field), Items = items });
                        }
                        else if ((PartStores.Counted(field) || manager && IsPage(field.Type)) && Reaches(field.Type, reaching))
                            counted.Own.Add(new Place { Field = field });
                    }
                }
                plan.Add(counted);
            }
            return plan;
        }

        /// <summary>Whether the list of the field, or the one the class derives from, is declared told.</summary>
        private static bool Told(ISymbol symbol) =>
            symbol.GetAttributes().Any(a => a.AttributeClass?.ToDisplayString() == "Zelkor.WrpGen.Interop.ToldAttribute");

        private static bool Reaches(ITypeSymbol declared, HashSet<ITypeSymbol> reaching) =>
            declared is INamedTypeSymbol && reaching.Contains(declared.OriginalDefinition);

        private static HashSet<INamedTypeSymbol> Counting(List<INamedTypeSymbol> classes)
        {
            // Which classes hold places of each declared type, and which name a clip or are one.
            var holdersOf = new Dictionary<ITypeSymbol, List<INamedTypeSymbol>>(SymbolEqualityComparer.Default);
            var naming = new List<INamedTypeSymbol>();
            foreach (INamedTypeSymbol type in classes)
            {
                bool names = false;
                foreach (ITypeSymbol declared in Places(type, ref names)) Add(holdersOf, declared.OriginalDefinition, type);
                if (names || IsClip(type)) naming.Add(type);
            }
            // Whatever holds a place of a type a class that counts is of may reach a clip through it.
            return Reaching(naming, reached => TypesOf(reached).SelectMany(one => holdersOf.TryGetValue(one, out var holders) ? holders : Enumerable.Empty<INamedTypeSymbol>()));
        }

        /// <summary>The types that reach one of the seeds, the seeds among them: each type once, and
        /// the types that reach it right from it (those that hold a place it can take, say).</summary>
        internal static HashSet<T> Reaching<T>(IEnumerable<T> seeds, System.Func<T, IEnumerable<T>> from) where T : class, ITypeSymbol
        {
            var found = new HashSet<T>(SymbolEqualityComparer.Default);
            var next = new Stack<T>(seeds);
            while (next.Count > 0)
            {
                T reached = next.Pop();
                if (!found.Add(reached)) continue;
                foreach (T one in from(reached))
                    if (!found.Contains(one)) next.Push(one);
            }
            return found;
        }

        internal static void Add<TKey, T>(Dictionary<TKey, List<T>> map, TKey key, T value)
        {
            if (!map.TryGetValue(key, out var list)) map[key] = list = new List<T>();
            list.Add(value);
        }

        /// <summary>The class, its bases and the interfaces it has, as their definitions.</summary>
        private static IEnumerable<ITypeSymbol> TypesOf(INamedTypeSymbol type)
        {
            for (INamedTypeSymbol at = type; at != null; at = at.BaseType) yield return at.OriginalDefinition;
            foreach (INamedTypeSymbol face in type.AllInterfaces) yield return face.OriginalDefinition;
        }

        /// <summary>The declared types of the places of the class (its own and its bases') that may
        /// hold a part, and whether one names a clip.</summary>
        private static IEnumerable<ITypeSymbol> Places(INamedTypeSymbol type, ref bool names)
        {
            var places = new List<ITypeSymbol>();
            bool manager = type.ToDisplayString() is "Zelkor.Zeduva.MasterNotesSlideManager" or "Zelkor.Zeduva.MasterHandoutSlideManager";
            for (INamedTypeSymbol at = type; at != null; at = at.BaseType)
            {
                string definition = at.OriginalDefinition.ToDisplayString();
                if (definition == "Zelkor.Zeduva.CountedCollection<T>")
                {
                    if (!ClipsCollection(type)) places.Add(at.TypeArguments[0]);
                    break;
                }
                if (definition == "System.Collections.Generic.List<T>")
                {
                    places.Add(at.TypeArguments[0]);
                    break;
                }
                foreach (IFieldSymbol field in at.GetMembers().OfType<IFieldSymbol>())
                {
                    if (field.IsStatic || field.IsConst) continue;
                    if (field.GetAttributes().Any(a => a.AttributeClass?.ToDisplayString() == "System.NonSerializedAttribute")) continue;
                    if (IsClip(field.Type)) names = true;
                    else if (PartStores.Counted(field) || manager && IsPage(field.Type))
                        places.Add(ItemsOf(field.Type) ?? field.Type);
                }
            }
            return places;
        }

        /// <summary>The deck's collections of its clips, which hold them for what names them.</summary>
        private static bool ClipsCollection(INamedTypeSymbol type)
        {
            for (INamedTypeSymbol at = type; at != null; at = at.BaseType)
                if (at.ToDisplayString() == "Zelkor.Zeduva.ImageCollection" || at.OriginalDefinition.ToDisplayString().StartsWith("Zelkor.Zeduva.MediaClips<"))
                    return true;
            return false;
        }

        /// <summary>Whether the type is a page (the master a notes or handout manager's link holds).</summary>
        private static bool IsPage(ITypeSymbol type) =>
            type is INamedTypeSymbol named && (named.ToDisplayString() == "Zelkor.Zeduva.IBaseSlide" ||
                                               named.AllInterfaces.Any(face => face.ToDisplayString() == "Zelkor.Zeduva.IBaseSlide"));

        internal static bool IsClip(ITypeSymbol type) =>
            type is INamedTypeSymbol named && (Clips.Contains(named.OriginalDefinition.ToDisplayString()) ||
                                               named.AllInterfaces.Any(face => Clips.Contains(face.ToDisplayString())));

        private static IEnumerable<INamedTypeSymbol> Bases(INamedTypeSymbol type)
        {
            for (INamedTypeSymbol at = type.BaseType; at != null; at = at.BaseType) yield return at.OriginalDefinition;
        }

        private static IEnumerable<INamedTypeSymbol> Outers(INamedTypeSymbol type)
        {
            for (INamedTypeSymbol at = type.ContainingType; at != null; at = at.ContainingType) yield return at;
        }
    }
}
