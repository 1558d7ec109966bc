using System;
using System.Collections.Concurrent;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using System.Reflection.Emit;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using static Zelkor.Zeduva.Persistence;

namespace Zelkor.Zeduva
{
    /// <summary>A model object whose copy, once the copy is filled and told (see <see cref="ICopied"/>),
    /// looks at what it holds against its original: `copyOf` gives the copy the copy made of an
    /// object, or null for one it did not copy (one it only refers to).</summary>
    internal interface ICopiedFrom
    {
        void Copied(object original, Func<object, object> copyOf);
    }

    /// <summary>
    /// The model's deep copy of an object graph, over the fields that the saved form holds (see
    /// <see cref="Persistence"/>, whose forms of the types it reads). What a copy shares rather than
    /// copies is marked where it is declared, with [Shared] (see <see cref="SharedAttribute"/>): a
    /// field that links a part to what it is a part of or to what it only refers to, or a type whose
    /// objects stand on their own.
    /// </summary>
    internal static partial class Copying
    {
        /// <summary>How many copies that carry values by hand run on this thread (see <see cref="IsCarrying"/>).</summary>
        [ThreadStatic] private static int carrying;

        /// <summary>Whether a copy carries values by hand now: a copy, a split or a clone that gives
        /// another object its source's values through their setters (a format's copy, a placeholder
        /// clone's values read through its chain). The rules of what a setter takes check what a
        /// caller gives; while this holds they take a value as the source held it, which a deck
        /// saved before a rule came in may hold (see <see cref="Charts.ChartNumbers"/>).</summary>
        internal static bool IsCarrying => carrying > 0;

        /// <summary>Begins a copy that carries values by hand (see <see cref="IsCarrying"/>), till
        /// the scope is disposed; such copies nest. (A ref struct, which no deck can hold.)</summary>
        internal static CarryScope Carrying()
        {
            carrying++;
            return default;
        }

        internal readonly ref struct CarryScope
        {
            public void Dispose() => carrying--;
        }

        /// <summary>
        /// A deep copy of the graph that the root reaches, over the fields a save writes: the objects
        /// it owns are copied, each once (cycles included); a [Shared] field or an object of a
        /// [Shared] type (but the root) is kept as it is, unless the copy takes the object along by
        /// another path, when the copy refers to the object's copy; what a save leaves out is left
        /// out ([NonSerialized] fields and values that are not kept are their default). Collections
        /// come back with their default comparers, as a load makes them. Each copied object is told
        /// once the whole copy is filled.
        /// </summary>
        internal static T Copy<T>(T root) where T : class => Copy(root, Array.Empty<(object, object)>());

        /// <summary>A deep copy of the graph that the root reaches in which what referred to each
        /// `From` (the root's owner, say) refers to its `To`, where the field can hold it; one that
        /// cannot (a link to a slide, where the `To` is a layout) holds the `From`, as a copy without
        /// it would.</summary>
        internal static T Copy<T>(T root, params (object From, object To)[] instead) where T : class =>
            Copy(root, null, instead);

        /// <summary>A copy (see <see cref="Copy{T}(T, ValueTuple{object, object}[])"/>) into another
        /// presentation, where what the copy shares and does not take along stands for what the
        /// target has for it (see <see cref="Bringing"/>); a null `bring` keeps it as it is.</summary>
        internal static T Copy<T>(T root, Bringing bring, params (object From, object To)[] instead) where T : class
        {
            Copier copier = Copier.Take(instead, bring);
            try
            {
                return (T)copier.Graph(root);
            }
            finally
            {
                copier.Give();
            }
        }

        /// <summary>A deep copy that takes the objects `along` with the root, each copied even where
        /// it stands on its own (a master's layouts, a slide's comments): the copy of each object
        /// copied, by the object.</summary>
        internal static Func<object, object> CopyAll(object root, IEnumerable<object> along,
                                                     params (object From, object To)[] instead) =>
            CopyAll(root, along, null, instead);

        internal static Func<object, object> CopyAll(object root, IEnumerable<object> along, Bringing bring,
                                                     params (object From, object To)[] instead)
        {
            var copier = new Copier(instead, bring);
            copier.Graph(root, along);
            return copier.CopyOf;
        }

        private static readonly ConcurrentDictionary<Type, Plan> Plans = new ConcurrentDictionary<Type, Plan>();

        /// <summary>The plans last looked up, at a slot by the type's hash: a copy looks up the plan
        /// of every value it meets, most of them of a few types.</summary>
        private static readonly Plan[] Recent = new Plan[256];

        private static Plan PlanOf(Type type)
        {
            int slot = RuntimeHelpers.GetHashCode(type) & (Recent.Length - 1);
            Plan plan = Recent[slot];
            if (plan?.Type == type) return plan;
            plan = Plans.GetOrAdd(type, MakePlan);
            Recent[slot] = plan;
            return plan;
        }

        /// <summary>Whether a copy takes values of the type as they are, with no look at them: strings
        /// and values that hold no references.</summary>
        private static bool TakenAsItIs(Type type) => type == typeof(string) || type.IsValueType && FormOf(type).Flat;

        /// <summary>
        /// What a copy does with an object of one type, worked out once: whether it passes the object
        /// by (a value that is not kept, holds no references, or is a string), keeps it (a [Shared]
        /// type), or copies it; how the copy is made, what in the original it looks into for more to
        /// copy, and how it fills the copy. An object's reach and fill are compiled for its type and
        /// touch only its fields that can hold references; a collection's work on plain items
        /// (strings, values without references) is done when the copy is made.
        /// </summary>
        private sealed class Plan
        {
            internal Type Type;
            internal Form Form;
            /// <summary>Whether a copy that reaches a value of the type leaves it as it is.</summary>
            internal bool Passed;
            /// <summary>A kept value type with references in it (its boxed value is reached and filled field by field).</summary>
            internal bool Struct;
            /// <summary>A kept collection, which a [Shared] field still gives a collection of its own.</summary>
            internal bool Held;
            /// <summary>A set or a dictionary, filled after the objects, so that keys hash as filled objects.</summary>
            internal bool Late;
            internal bool Told, ToldFrom;
            /// <summary>Whether a value of the type was ever held by a second holder, as last told (see
            /// <see cref="HeldAlso.EverHeldTwice"/>).</summary>
            internal int HeldTwice;
            internal Func<object, object> Make;
            internal Action<Copier, object> Reach;
            internal Action<Copier, object, object> Fill;
        }

        private static Plan MakePlan(Type type)
        {
            Form form = Intake.Looked(type);
            var plan = new Plan
            {
                Type = type,
                Form = form,
                Passed = !form.Kept || form.Flat || type == typeof(string),
                Struct = form.Kept && !form.Flat && form.Kind == Kind.Struct,
                Held = form.Kept && form.Kind is Kind.List or Kind.Set or Kind.Map or Kind.Array,
                Late = form.Kind is Kind.Set or Kind.Map,
                Told = typeof(ICopied).IsAssignableFrom(type),
                ToldFrom = typeof(ICopiedFrom).IsAssignableFrom(type),
            };
            if (!form.Kept || plan.Passed || plan.Struct) return plan;
            switch (form.Kind)
            {
                case Kind.Fields:
                    plan.Make = CompileMake(type, form);
                    plan.Reach = CompileReach(type, form);
                    plan.Fill = CompileFill(type, form);
                    break;
                case Kind.Array:
                case Kind.List:
                case Kind.Set:
                    Collection(plan, typeof(Items<>).MakeGenericType(form.Item), type);
                    break;
                case Kind.Map:
                    Collection(plan, typeof(Items<,>).MakeGenericType(form.Key, form.Item), type);
                    break;
            }
            return plan;
        }

        /// <summary>Takes the make, reach and fill of a collection type from the helper for its items.</summary>
        private static void Collection(Plan plan, Type helper, Type type)
        {
            string kind = type.IsArray ? "Array" : plan.Form.Kind.ToString();
            Delegate Part(string name, Type delegateType) =>
                helper.GetMethod(name + kind, BindingFlags.Static | BindingFlags.NonPublic) is MethodInfo method
                    ? method.CreateDelegate(delegateType) : null;
            plan.Make = (Func<object, object>)Part("Make", typeof(Func<object, object>));
            bool plain = (bool)helper.GetField("AsTheyAre", BindingFlags.Static | BindingFlags.NonPublic).GetValue(null);
            if (plain) return;
            plan.Reach = (Action<Copier, object>)Part("Reach", typeof(Action<Copier, object>));
            plan.Fill = (Action<Copier, object, object>)Part("Fill", typeof(Action<Copier, object, object>));
        }

        /// <summary>The copy's work on the collections of items of one type: those of plain items are
        /// made full, the others empty and filled with what the copy holds for each item.</summary>
        private static class Items<T>
        {
            internal static readonly bool AsTheyAre = TakenAsItIs(typeof(T));

            /// <summary>The plan of the items last met.</summary>
            private static Plan items;

            private static object MakeArray(object original) =>
                AsTheyAre ? ((T[])original).Clone() : new T[((T[])original).Length];

            private static void ReachArray(Copier copier, object original)
            {
                foreach (T item in (T[])original) copier.Owned(item, ref items);
            }

            private static void FillArray(Copier copier, object original, object copy)
            {
                T[] from = (T[])original, to = (T[])copy;
                for (int i = 0; i < from.Length; i++) to[i] = (T)copier.Value(from[i], ref items);
            }

            private static object MakeList(object original) =>
                AsTheyAre ? new List<T>((List<T>)original) : new List<T>(((List<T>)original).Count);

            private static void ReachList(Copier copier, object original)
            {
                foreach (T item in (List<T>)original) copier.Owned(item, ref items);
            }

            private static void FillList(Copier copier, object original, object copy)
            {
                var to = (List<T>)copy;
                foreach (T item in (List<T>)original) to.Add((T)copier.Value(item, ref items));
            }

            private static object MakeSet(object original) => AsTheyAre ? new HashSet<T>((HashSet<T>)original) : new HashSet<T>();

            private static void ReachSet(Copier copier, object original)
            {
                foreach (T item in (HashSet<T>)original) copier.Owned(item, ref items);
            }

            private static void FillSet(Copier copier, object original, object copy)
            {
                var to = (HashSet<T>)copy;
                foreach (T item in (HashSet<T>)original) to.Add((T)copier.Value(item, ref items));
            }
        }

        private static class Items<TKey, TValue>
        {
            private static readonly bool KeysAsTheyAre = TakenAsItIs(typeof(TKey)), ValuesAsTheyAre = TakenAsItIs(typeof(TValue));
            internal static readonly bool AsTheyAre = KeysAsTheyAre && ValuesAsTheyAre;

            /// <summary>The plans of the keys and of the values last met.</summary>
            private static Plan keys, values;

            private static object MakeMap(object original) => AsTheyAre
                ? new Dictionary<TKey, TValue>((Dictionary<TKey, TValue>)original)
                : new Dictionary<TKey, TValue>(((Dictionary<TKey, TValue>)original).Count);

            private static void ReachMap(Copier copier, object original)
            {
                foreach (var (key, value) in (Dictionary<TKey, TValue>)original)
                {
                    if (!KeysAsTheyAre) copier.Owned(key, ref keys);
                    if (!ValuesAsTheyAre) copier.Owned(value, ref values);
                }
            }

            private static void FillMap(Copier copier, object original, object copy)
            {
                var to = (Dictionary<TKey, TValue>)copy;
                foreach (var (key, value) in (Dictionary<TKey, TValue>)original)
                    to.Add(KeysAsTheyAre ? key : (TKey)copier.Value(key, ref keys), ValuesAsTheyAre ? value : (TValue)copier.Value(value, ref values));
            }
        }

        private static MethodInfo CopierMethod(string name, bool site) =>
            typeof(Copier).GetMethod(name, BindingFlags.Instance | BindingFlags.NonPublic, null,
                                     site ? new[] { typeof(object), typeof(Plan).MakeByRefType() } : new[] { typeof(object) }, null);

        private static readonly MethodInfo OwnedMethod = CopierMethod(nameof(Copier.Owned), false),
                                           OwnedAtMethod = CopierMethod(nameof(Copier.Owned), true),
                                           HeldMethod = CopierMethod(nameof(Copier.Held), false),
                                           AnyMethod = typeof(Copier).GetMethod(nameof(Copier.Any), BindingFlags.Instance | BindingFlags.NonPublic),
                                           ValueMethod = CopierMethod(nameof(Copier.Value), false),
                                           ValueAtMethod = CopierMethod(nameof(Copier.Value), true);

        /// <summary>Loads the slot of a field's plan (the plan of the value the field held last) from
        /// the array that a compiled reach or fill is bound to (its argument 0).</summary>
        private static void Site(ILGenerator il, int index)
        {
            il.Emit(OpCodes.Ldarg_0);
            il.Emit(OpCodes.Ldc_I4, index);
            il.Emit(OpCodes.Ldelema, typeof(Plan));
        }

        /// <summary>The fields of an object that a copy looks into, with whether each is a link: those
        /// that any look into the object reads (see <see cref="Form.LookedFields"/>). It takes the
        /// others as they are: values that hold no object of the model, strings.</summary>
        private static IEnumerable<(FieldInfo Field, bool Shared)> Looked(Form form) =>
            form.LookedFields.Select((field, i) => (field, form.LookedLinks[i]));

        /// <summary>Whether a value that a field of any type holds is a part of its holder rather
        /// than a link: a part (see <see cref="IPart"/>) that names the holder as its owner and is
        /// no place of a deck (a part's link to its own owner, which is of any type, is a link).</summary>
        internal static bool HeldPart(object holder, object value) =>
            value is IPart part && ReferenceEquals(part.Owner, holder) && !Links.IsPlace(value.GetType());

        /// <summary>Whether the type is one of the model's own.</summary>
        private static bool Model(Type type) => ModelType(type);

        /// <summary>Hands each field of the original that can hold references to the copier: what is
        /// the object's own to be copied, what a [Shared] field holds to be kept.</summary>
        private static Action<Copier, object> CompileReach(Type type, Form form)
        {
            // A [Shared] field of a model type cannot hold a collection, which is all a copy takes of
            // what such a field holds.
            var links = Looked(form).Where(link => !typeof(Delegate).IsAssignableFrom(link.Field.FieldType) &&
                                                   !(link.Shared && Model(link.Field.FieldType))).ToArray();
            if (links.Length == 0) return null;
            var method = new DynamicMethod("Reach " + type.Name, null, new[] { typeof(Plan[]), typeof(Copier), typeof(object) },
                                           typeof(Copying).Module, true);
            ILGenerator il = method.GetILGenerator();
            LocalBuilder original = il.DeclareLocal(type);
            il.Emit(OpCodes.Ldarg_2);
            il.Emit(OpCodes.Castclass, type);
            il.Emit(OpCodes.Stloc, original);
            for (int i = 0; i < links.Length; i++)
            {
                var (field, shared) = links[i];
                Label next = il.DefineLabel();
                if (!field.FieldType.IsValueType)
                {
                    il.Emit(OpCodes.Ldloc, original);
                    il.Emit(OpCodes.Ldfld, field);
                    il.Emit(OpCodes.Brfalse, next);
                }
                il.Emit(OpCodes.Ldarg_1);
                il.Emit(OpCodes.Ldloc, original);
                il.Emit(OpCodes.Ldfld, field);
                if (field.FieldType.IsValueType)
                {
                    il.Emit(OpCodes.Box, field.FieldType);
                    il.Emit(OpCodes.Call, shared ? HeldMethod : OwnedMethod);
                }
                else if (shared && field.FieldType == typeof(object))
                {
                    // What a link of any type holds is looked at with its holder (see Copier.Any).
                    il.Emit(OpCodes.Ldloc, original);
                    il.Emit(OpCodes.Call, AnyMethod);
                }
                else if (shared)
                {
                    il.Emit(OpCodes.Call, HeldMethod);
                }
                else
                {
                    Site(il, i);
                    il.Emit(OpCodes.Call, OwnedAtMethod);
                }
                il.MarkLabel(next);
            }
            il.Emit(OpCodes.Ret);
            return (Action<Copier, object>)method.CreateDelegate(typeof(Action<Copier, object>), new Plan[links.Length]);
        }

        private static readonly MethodInfo Uninitialized = typeof(RuntimeHelpers).GetMethod(nameof(RuntimeHelpers.GetUninitializedObject));
        private static readonly MethodInfo TypeOfHandle = typeof(Type).GetMethod(nameof(Type.GetTypeFromHandle));

        /// <summary>Makes an object of the type without a constructor with the original's values in
        /// the fields that a copy takes as they are (values without references, strings, pointers);
        /// the others are left at their default, for the fill to set where the original's hold
        /// something, and so are those that a save leaves out.</summary>
        private static Func<object, object> CompileMake(Type type, Form form)
        {
            // Bound to an array as the others are: a delegate bound to its first argument is called
            // straight.
            var method = new DynamicMethod("Make " + type.Name, typeof(object), new[] { typeof(Plan[]), typeof(object) },
                                           typeof(Copying).Module, true);
            ILGenerator il = method.GetILGenerator();
            LocalBuilder original = il.DeclareLocal(type), copy = il.DeclareLocal(type);
            il.Emit(OpCodes.Ldarg_1);
            il.Emit(OpCodes.Castclass, type);
            il.Emit(OpCodes.Stloc, original);
            il.Emit(OpCodes.Ldtoken, type);
            il.Emit(OpCodes.Call, TypeOfHandle);
            il.Emit(OpCodes.Call, Uninitialized);
            il.Emit(OpCodes.Castclass, type);
            il.Emit(OpCodes.Stloc, copy);
            var filled = new HashSet<FieldInfo>(Looked(form).Select(link => link.Field).Concat(form.Dropped));
            foreach (FieldInfo field in AllFields(type).Where(field => !filled.Contains(field)))
            {
                il.Emit(OpCodes.Ldloc, copy);
                il.Emit(OpCodes.Ldloc, original);
                il.Emit(OpCodes.Ldfld, field);
                il.Emit(OpCodes.Stfld, field);
            }
            il.Emit(OpCodes.Ldloc, copy);
            il.Emit(OpCodes.Ret);
            return (Func<object, object>)method.CreateDelegate(typeof(Func<object, object>), Array.Empty<Plan>());
        }

        /// <summary>Sets each field of the new copy that can hold references to what the copy holds
        /// for the original's value, where the original's holds something.</summary>
        private static Action<Copier, object, object> CompileFill(Type type, Form form)
        {
            // A delegate is never kept: the new copy's stays null.
            var links = Looked(form).Select(link => link.Field).Where(field => !typeof(Delegate).IsAssignableFrom(field.FieldType)).ToArray();
            if (links.Length == 0) return null;
            var method = new DynamicMethod("Fill " + type.Name, null, new[] { typeof(Plan[]), typeof(Copier), typeof(object), typeof(object) },
                                           typeof(Copying).Module, true);
            ILGenerator il = method.GetILGenerator();
            LocalBuilder original = il.DeclareLocal(type), copy = il.DeclareLocal(type), held = il.DeclareLocal(typeof(object));
            il.Emit(OpCodes.Ldarg_2);
            il.Emit(OpCodes.Castclass, type);
            il.Emit(OpCodes.Stloc, original);
            il.Emit(OpCodes.Ldarg_3);
            il.Emit(OpCodes.Castclass, type);
            il.Emit(OpCodes.Stloc, copy);
            for (int i = 0; i < links.Length; i++)
            {
                FieldInfo field = links[i];
                Type declared = field.FieldType;
                Label next = il.DefineLabel();
                if (!declared.IsValueType)
                {
                    // The new copy holds null where the original does.
                    il.Emit(OpCodes.Ldloc, original);
                    il.Emit(OpCodes.Ldfld, field);
                    il.Emit(OpCodes.Brfalse, next);
                }
                il.Emit(OpCodes.Ldloc, copy);
                il.Emit(OpCodes.Ldarg_1);
                il.Emit(OpCodes.Ldloc, original);
                il.Emit(OpCodes.Ldfld, field);
                if (declared.IsValueType)
                {
                    il.Emit(OpCodes.Box, declared);
                    il.Emit(OpCodes.Call, ValueMethod);
                }
                else
                {
                    Site(il, i);
                    il.Emit(OpCodes.Call, ValueAtMethod);
                    if (declared != typeof(object)) Fitted(il, original, field, held);
                }
                if (declared.IsValueType) il.Emit(OpCodes.Unbox_Any, declared);
                il.Emit(OpCodes.Stfld, field);
                il.MarkLabel(next);
            }
            il.Emit(OpCodes.Ret);
            return (Action<Copier, object, object>)method.CreateDelegate(typeof(Action<Copier, object, object>), new Plan[links.Length]);
        }

        /// <summary>Leaves on the stack what the field of the copy holds, given what the copy holds
        /// for the original's value: that value where the field can hold it (null too), else what
        /// the field would hold without the copy's stand-in for the value (see
        /// <see cref="Copier.Unfit"/>). Either is of the field's type.</summary>
        private static void Fitted(ILGenerator il, LocalBuilder original, FieldInfo field, LocalBuilder held)
        {
            Label store = il.DefineLabel(), none = il.DefineLabel();
            il.Emit(OpCodes.Stloc, held);
            il.Emit(OpCodes.Ldloc, held);
            il.Emit(OpCodes.Isinst, field.FieldType);
            il.Emit(OpCodes.Dup);
            il.Emit(OpCodes.Brtrue, store);
            il.Emit(OpCodes.Pop);
            il.Emit(OpCodes.Ldloc, held);
            il.Emit(OpCodes.Brfalse, none);
            il.Emit(OpCodes.Ldarg_1);
            il.Emit(OpCodes.Ldloc, original);
            il.Emit(OpCodes.Ldfld, field);
            il.Emit(OpCodes.Ldtoken, field.FieldType);
            il.Emit(OpCodes.Call, TypeOfHandle);
            il.Emit(OpCodes.Call, UnfitMethod);
            il.Emit(OpCodes.Castclass, field.FieldType);
            il.Emit(OpCodes.Br, store);
            il.MarkLabel(none);
            il.Emit(OpCodes.Ldnull);
            il.MarkLabel(store);
        }

        private static readonly MethodInfo UnfitMethod =
            typeof(Copier).GetMethod(nameof(Copier.Unfit), BindingFlags.Instance | BindingFlags.NonPublic);

        /// <summary>Makes a deep copy in two rounds: the first finds what the root owns and makes a
        /// copy of each (an empty collection, or an object with the fields it takes as they are);
        /// the second fills the copies, every reference to a copied object standing for its copy.</summary>
        private sealed partial class Copier
        {
            private partial struct Made
            {
                internal object Original, Copy;
                internal Plan Plan;
                /// <summary>Whether the copy looks into what the original holds (not for a collection
                /// of a [Shared] field's, which holds what the object only refers to).</summary>
                internal bool Reached;
            }

            /// <summary>The copier a copy on this thread may take (a copy that is not done with its own
            /// takes a new one): its room is kept from copy to copy.</summary>
            [ThreadStatic] private static Copier spare;

            /// <summary>The most slots that a spare copier keeps.</summary>
            private const int SpareRoom = 4096;

            private partial struct Slot
            {
                internal object Original, Copy;
            }

            // What each original (or each object that another stands for) is copied to, by reference:
            // open addressing over a power of two of slots, kept at most half full; `used` lists the
            // slots taken, for a clear that costs what the copy held.
            private Slot[] slots = new Slot[32];
            private int[] used = new int[16];
            private int count;
            private readonly List<Made> made = new List<Made>(16);

            /// <summary>What stands in the target for what the copy shares, in a copy into another
            /// presentation; else null.</summary>
            private Bringing bring;

            internal Copier((object From, object To)[] instead, Bringing bring)
            {
                Instead(instead);
                this.bring = bring;
            }

            private void Instead((object From, object To)[] instead)
            {
                foreach (var (from, to) in instead)
                    if (from != null) CopyOfSlot(from) = to;
            }

            /// <summary>A copier for a copy whose copies nobody keeps, to <see cref="Give"/> back after it.</summary>
            internal static Copier Take((object From, object To)[] instead, Bringing bring)
            {
                Copier copier = spare;
                if (copier == null) return new Copier(instead, bring);
                spare = null;
                copier.Instead(instead);
                copier.bring = bring;
                return copier;
            }

            internal void Give()
            {
                if (slots.Length > SpareRoom) return;
                foreach (int slot in used.AsSpan(0, count)) slots[slot] = default;
                count = 0;
                made.Clear();
                bring = null;
                spare = this;
            }

            /// <summary>The copy of each object copied, by the object.</summary>
            internal object CopyOf(object original)
            {
                int slot = Find(original);
                return slots[slot].Original != null ? slots[slot].Copy : throw new KeyNotFoundException("The object was not copied.");
            }

            private int Find(object original)
            {
                int mask = slots.Length - 1;
                for (int slot = RuntimeHelpers.GetHashCode(original) & mask;; slot = (slot + 1) & mask)
                {
                    object at = slots[slot].Original;
                    if (at == null || at == original) return slot;
                }
            }

            /// <summary>The slot of the original's copy, taken for it if it had none.</summary>
            private ref object CopyOfSlot(object original)
            {
                int slot = Find(original);
                if (slots[slot].Original == null)
                {
                    if (2 * (count + 1) > slots.Length)
                    {
                        Grow();
                        slot = Find(original);
                    }
                    slots[slot].Original = original;
                    if (count == used.Length) Array.Resize(ref used, 2 * count);
                    used[count++] = slot;
                }
                return ref slots[slot].Copy;
            }

            private void Grow()
            {
                Slot[] old = slots;
                int[] oldUsed = used;
                slots = new Slot[2 * old.Length];
                used = new int[oldUsed.Length];
                for (int i = 0; i < count; i++)
                {
                    int slot = Find(old[oldUsed[i]].Original);
                    slots[slot] = old[oldUsed[i]];
                    used[i] = slot;
                }
            }

            private bool Known(object original) => slots[Find(original)].Original != null;

            /// <summary>The copy made of the original, or null for one not copied.</summary>
            private object CopyMade(object original) => original != null && slots[Find(original)] is { Original: not null } slot ? slot.Copy : null;

            internal object Graph(object root, IEnumerable<object> along = null)
            {
                Plan plan = PlanOf(root.GetType());
                if (!plan.Form.Kept) throw new NotSupportedException($"A {root.GetType().Name} is not kept.");
                Make(root, plan, true);
                if (along != null)
                    foreach (object other in along)
                        if (!Known(other)) Make(other, PlanOf(other.GetType()), true);
                for (int i = 0; i < made.Count; i++)
                {
                    Made item = made[i];
                    if (item.Reached) item.Plan.Reach?.Invoke(this, item.Original);
                }
                // Objects first, then sets and dictionaries, so that keys hash as filled objects.
                foreach (ref Made item in CollectionsMarshal.AsSpan(made))
                    if (!item.Plan.Late) item.Plan.Fill?.Invoke(this, item.Original, item.Copy);
                foreach (ref Made item in CollectionsMarshal.AsSpan(made))
                    if (item.Plan.Late) item.Plan.Fill?.Invoke(this, item.Original, item.Copy);
                if (HeldAlso.Any) HeldWithOthers();
                // (A transform learns the places that hold it.)
                foreach (ref Made item in CollectionsMarshal.AsSpan(made))
                    if (item.Plan.Told) ((ICopied)item.Copy).Copied();
                // (A page's time line leaves out the animation of shapes the copy did not take along.)
                for (int i = 0; i < made.Count; i++)
                    if (made[i].Plan.ToldFrom) ((ICopiedFrom)made[i].Copy).Copied(made[i].Original, CopyMade);
                // A copy of a part made on read that is as it was made (under the root: the root is
                // copied to be used) is one too, so that a save leaves it out as it leaves out the
                // original. Each original's print is compared, whatever the count of changes says
                // (this change may have set it). The originals are checked outer first (a check of a
                // part checks the parts under it in one go), the copies' prints taken inner first.
                MadeOnRead.Check check = null;
                List<int> asMade = null;
                for (int i = 1; i < made.Count; i++)
                    if (made[i].Plan.Form.MadeOnRead && MadeOnRead.Pending(made[i].Original) &&
                        (check ??= new MadeOnRead.Check(everyPrint: true)).AsMade(made[i].Original, out _))
                        (asMade ??= new List<int>()).Add(i);
                for (int i = (asMade?.Count ?? 0) - 1; i >= 0; i--) MadeOnRead.Take(made[asMade[i]].Copy);
                if (bring?.RecordsAll == true)
                    foreach (ref Made item in CollectionsMarshal.AsSpan(made)) bring.Record(item.Original, item.Copy);
                return made[0].Copy;
            }

            /// <summary>A part held by other holders besides its owner (see <see cref="HeldAlso"/>) is
            /// held so in the copy too: copied with such a holder but not with its owner, it is the
            /// part of the first holder's copy, and the copies of the others hold it as the originals
            /// do; so is a part that names no owner (let go by its owner while they held it too).
            /// The holders are found among the objects copied, by their fields, as a load
            /// finds them: the look costs what the copy does, however many hold the part elsewhere.
            /// The copies lie in the deck the copy brings them into, or else in the original's (but
            /// for a copy of a whole deck).</summary>
            private void HeldWithOthers()
            {
                IPresentation deck = null;
                bool looked = false;
                List<object> parts = null;
                HashSet<object> owned = null;
                object[] buffer = null;
                Type last = null;
                Form form = null;
                for (int i = 0; i < made.Count; i++)
                {
                    object holder = made[i].Original;
                    if (holder.GetType() != last) form = Intake.Looked(last = holder.GetType());
                    if (!form.HoldsParts && holder is not System.Collections.IList) continue;
                    HeldAlso.SecondHeld(holder, form, parts ??= new List<object>(), ref buffer, items: true, unowned: true);
                    foreach (object part in parts)
                    {
                        if (ReferenceEquals(part, made[0].Original) || !Known(part) || CopyOf(part) is not IPart copy ||
                            !HeldAlso.EverHeldTwice(part.GetType(), ref PlanOf(part.GetType()).HeldTwice))
                            continue;
                        object held = CopyOf(holder);
                        if (!Known(((IPart)part).Owner) && (owned ??= new HashSet<object>(ReferenceEqualityComparer.Instance)).Add(part))
                        {
                            copy.Owner = held;
                            continue;
                        }
                        if (!looked)
                            (deck, looked) = (bring?.Target ?? (made[0].Original is IPresentation ? null : Decks.Where(made[0].Original).Deck), true);
                        HeldAlso.Stored(held, copy, deck);
                    }
                    parts.Clear();
                }
            }

            /// <summary>Makes the copy of an original that has none, with one look for it.</summary>
            private void MakeOnce(object original, Plan plan)
            {
                int slot = Find(original);
                if (slots[slot].Original != null) return;
                if (2 * (count + 1) > slots.Length)
                {
                    Make(original, plan, true);
                    return;
                }
                object copy = plan.Make(original);
                slots[slot] = new Slot { Original = original, Copy = copy };
                if (count == used.Length) Array.Resize(ref used, 2 * count);
                used[count++] = slot;
                made.Add(new Made { Original = original, Copy = copy, Plan = plan, Reached = true });
            }

            private void Make(object original, Plan plan, bool reached)
            {
                object copy = plan.Make(original);
                CopyOfSlot(original) = copy;
                made.Add(new Made { Original = original, Copy = copy, Plan = plan, Reached = reached });
            }

            /// <summary>Makes a copy of an object the original owns, unless it has one, stands on its own,
            /// or is taken as it is.</summary>
            internal void Owned(object value)
            {
                if (value == null) return;
                Plan plan = PlanOf(value.GetType());
                if (plan.Passed) return;
                if (plan.Struct) Fields(plan.Form, value);
                else if (!plan.Form.Shared) MakeOnce(value, plan);
            }

            /// <summary><see cref="Owned(object)"/> for a value that is not null, with the plan that the
            /// site met last.</summary>
            internal void Owned(object value, ref Plan site)
            {
                if (value == null) return;
                Plan plan = site;
                Type type = value.GetType();
                if (plan?.Type != type) site = plan = PlanOf(type);
                if (plan.Passed) return;
                if (plan.Struct) Fields(plan.Form, value);
                else if (!plan.Form.Shared) MakeOnce(value, plan);
            }

            /// <summary>What a link of any type holds: a part of the holder (an animated colour, an
            /// offset, see <see cref="HeldPart"/>) is its own, copied with it; anything else a link's.</summary>
            internal void Any(object value, object holder)
            {
                if (HeldPart(holder, value)) Owned(value);
                else Held(value);
            }

            /// <summary>A collection of a [Shared] field's is the object's own, holding what the object
            /// only refers to.</summary>
            internal void Held(object value)
            {
                if (value != null && PlanOf(value.GetType()) is { Held: true } plan && !Known(value))
                    Make(value, plan, false);
            }

            /// <summary>Reaches into a boxed struct, field by field.</summary>
            private void Fields(Form form, object value)
            {
                for (int i = 0; i < form.LookedFields.Length; i++)
                {
                    object field = form.LookedFields[i].GetValue(value);
                    if (form.LookedLinks[i]) Held(field);
                    else Owned(field);
                }
            }

            /// <summary><see cref="Value(object)"/> with the plan that the site met last.</summary>
            internal object Value(object value, ref Plan site)
            {
                if (value == null || value is string) return value;
                int slot = Find(value);
                if (slots[slot].Original != null) return slots[slot].Copy;
                Plan plan = site;
                Type type = value.GetType();
                if (plan?.Type != type) site = plan = PlanOf(type);
                if (!plan.Form.Kept) return null;
                if (plan.Struct) Substitute(plan.Form, value);
                else if (bring != null) return bring.Counterpart(value);
                else if (value is PPImage or Audio or Video) return MediaUses.Back(value);
                return value;
            }

            /// <summary>What a copy holds for a value: the copy of a copied object, a struct with its
            /// references standing for their copies, what a save leaves out as null, anything else
            /// as it is (in a copy into another presentation, what the target has for it).</summary>
            internal object Value(object value)
            {
                if (value == null || value is string) return value;
                int slot = Find(value);
                if (slots[slot].Original != null) return slots[slot].Copy;
                Plan plan = PlanOf(value.GetType());
                if (!plan.Form.Kept) return null;
                if (plan.Struct) Substitute(plan.Form, value);
                else if (bring != null) return bring.Counterpart(value);
                else if (value is PPImage or Audio or Video) return MediaUses.Back(value);
                return value;
            }

            /// <summary>What a field holds whose declared type cannot hold what the copy puts for
            /// the value (what stands for the root's page where the copy goes onto a page of another
            /// kind: a jump to a shape's own slide in a clone onto a layout or master): the value
            /// itself, as a copy that puts nothing for it holds it (in a copy into another
            /// presentation, what the target has for it), where the field can hold that; else
            /// null.</summary>
            internal object Unfit(object value, Type declared)
            {
                object kept = bring != null ? bring.Counterpart(value) : value;
                return declared.IsInstanceOfType(kept) ? kept : null;
            }

            /// <summary>A boxed struct is a copy of its own already, read out of its field or slot:
            /// its references come to stand for their copies.</summary>
            private void Substitute(Form form, object value)
            {
                foreach (FieldInfo field in form.LookedFields) field.SetValue(value, Value(field.GetValue(value)));
            }
        }
    }
}
