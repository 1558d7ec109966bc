using System;
using System.Collections.Generic;
using System.Reflection;
using Zelkor.Zeduva.Charts;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The base of the format and property objects. Each is a part of what made it (a shape, a
    /// slide, a format, a theme, a chart element, the presentation), and lies where that lies: its
    /// slide, presentation and chart are its owner's. A part made on its own lies nowhere until
    /// something takes it.
    /// </summary>
    public partial class PVIObject : IPart, MadeOnRead.IPrinted
    {
        [NonSerialized] private Persistence.Print print;

        Persistence.Print MadeOnRead.IPrinted.Print { get => print; set => print = value; }

        /// <summary>What the object is a part of; null for one made on its own.</summary>
        internal virtual object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }
    }

    /// <summary>An object that is part of another without telling where it lies itself (a shape's
    /// style, the show settings): its parts lie where its owner lies.</summary>
    internal interface IPart
    {
        object Owner { get; set; }
    }

    internal static class Parts
    {
        /// <summary>The one store of a field that holds a part of its holder (content, not a link):
        /// every such field is written here once its object is made, which the build checks. What
        /// the deck reaches is counted here (see <see cref="Reach"/>), and a part the holder held
        /// lies from now on with another holder that holds it too, or else on its own (see
        /// <see cref="HeldAlso.Released"/>), whichever route replaced it.</summary>
        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.AggressiveInlining)]
        internal static T Store<T>(object holder, ref T field, T value) where T : class
        {
            T was = field;
            field = value;
            Reach.Stored(holder, was, value);
            if (was != null && !ReferenceEquals(was, value)) HeldAlso.Released(holder, was);
            return value;
        }

        /// <summary>The part, made by a generated model as its child: one that knows what holds it
        /// (a hand-written part) takes its maker as its owner.</summary>
        internal static T Owned<T>(T part, object owner) where T : class
        {
            if (part is IPart held) held.Owner = owner;
            return part;
        }

        /// <summary>A deep copy of the part (see <see cref="Copying.Copy{T}(T)"/>) that lies with
        /// another owner: whatever in it pointed to the part's owner points to the new one.</summary>
        internal static T CopyFor<T>(this T part, object owner) where T : class, IPart
        {
            var copy = Copying.Copy(part, (part.Owner, owner));
            copy.Owner = owner;
            return copy;
        }
    }

    /// <summary>Where a part lies, read from what holds it: a slide, presentation or chart answers
    /// itself, a component where it lies, any other part (a run, paragraph or frame of text too)
    /// where what holds it lies (see <see cref="Decks.Up"/>). The climb is the one that tells which
    /// deck an object lies in, with the same bound.</summary>
    internal static class Owners
    {
        internal static IBaseSlide SlideOf(object owner) => Holder<ISlideComponent>(owner)?.Slide;

        internal static IPresentation PresentationOf(object owner) => Holder<IPresentationComponent>(owner)?.Presentation;

        internal static IChart ChartOf(object owner) => Holder<IChartComponent>(owner)?.Chart;

        /// <summary>Whether the holder holds the value as its own: in a field that a save writes and
        /// that is no link (see <see cref="Links"/>), itself or as an item of a list or array of
        /// objects there, as a collection of the model holds its items. The one rule of holding,
        /// which the climb of a part made on read (see <see cref="MadeOnRead"/>) and the look for a
        /// value's second holders (see <see cref="HeldAlso"/>) ask. A collection whose items name it
        /// says so at once (see <see cref="IOwnsItems"/>); of other holders only the fields that can
        /// hold an object of the value's class that way are read (see <see cref="HoldingFields"/>).</summary>
        internal static bool Holds(object holder, object value) => Holds(Persistence.FormOf(holder.GetType()), holder, value);

        /// <summary>Whether the holder has a place that can hold the value as its own: a field of
        /// <see cref="HoldingFields"/>, or the items of a collection that owns its items.</summary>
        internal static bool CanHold(object holder, object value) =>
            holder is IOwnsItems || HoldingFields(Persistence.FormOf(holder.GetType()), value.GetType()).Length > 0;

        internal static bool Holds(Persistence.Form form, object holder, object value)
        {
            if (holder is IOwnsItems collection && collection.Owns(value)) return true;
            foreach (var field in HoldingFields(form, value.GetType()))
            {
                object held = field(holder);
                if (ReferenceEquals(held, value)) return true;
                if (held != null && Persistence.FormOf(held.GetType()) is { Kind: Persistence.Kind.Array or Persistence.Kind.List } items &&
                    !items.Item.IsValueType)
                {
                    var list = (System.Collections.IList)held;
                    for (int i = 0, count = list.Count; i < count; i++)
                        if (ReferenceEquals(list[i], value)) return true;
                }
            }
            return false;
        }

        /// <summary>The fields of a holder's class, written by a save and not [Shared], that can hold
        /// an object of the value's class itself (their type takes it) or as an item of a list or
        /// array (their type is one whose items take it, or one that a list or array can stand
        /// for: object, or an interface of the runtime's own); none for a holder that is not kept
        /// as fields. Kept with the holder's form for each class of value met (a few), as a
        /// reader of each field.</summary>
        private static Func<object, object>[] HoldingFields(Persistence.Form form, Type value)
        {
            var known = form.Holding;
            foreach (var (held, fields) in known)
                if (held == value) return fields;
            var found = new List<Func<object, object>>();
            if (form.Kind == Persistence.Kind.Fields)
                for (int i = 0; i < form.Fields.Length; i++)
                {
                    Type type = form.Fields[i].FieldType;
                    if (form.LinkFields[i] || type.IsValueType) continue;
                    Type items = type.IsArray ? type.GetElementType()
                        : type.IsGenericType && type.GetGenericTypeDefinition() == typeof(List<>) ? type.GetGenericArguments()[0]
                        : type == typeof(object) || type.IsInterface && type.Assembly == typeof(List<>).Assembly ? typeof(object)
                        : null;
                    if (type.IsAssignableFrom(value) || items != null && items.IsAssignableFrom(value))
                        found.Add(Reader(form.Fields[i]));
                }
            var readers = found.ToArray();
            // Another thread may have added a class meanwhile; one lost to it is found again.
            form.Holding = [.. known, (value, readers)];
            return readers;
        }

        /// <summary>A compiled read of a field of objects that holds an object.</summary>
        private static Func<object, object> Reader(FieldInfo field)
        {
            var method = new System.Reflection.Emit.DynamicMethod("Read " + field.Name, typeof(object), new[] { typeof(object) },
                                                                 typeof(Owners), skipVisibility: true);
            var il = method.GetILGenerator();
            il.Emit(System.Reflection.Emit.OpCodes.Ldarg_0);
            il.Emit(System.Reflection.Emit.OpCodes.Castclass, field.DeclaringType);
            il.Emit(System.Reflection.Emit.OpCodes.Ldfld, field);
            il.Emit(System.Reflection.Emit.OpCodes.Ret);
            return (Func<object, object>)method.CreateDelegate(typeof(Func<object, object>));
        }

        /// <summary>The first holder up from `owner` that says itself where it lies (a `T` that is
        /// not a format or property object, whose links only repeat its owner's), or null.</summary>
        private static T Holder<T>(object owner) where T : class
        {
            var climb = new Climb(owner);
            for (int climbed = 0; owner != null; climbed++)
            {
                if (climbed == Decks.MaxClimb) throw Decks.HoldOneAnother();
                if (owner is T holder && owner is not PVIObject) return holder;
                owner = Decks.Up(owner);
                if (owner != null) climb.Step(owner);
            }
            return null;
        }
    }
}
