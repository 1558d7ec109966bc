using System;
using System.Collections;
using System.Reflection;
using System.Runtime.CompilerServices;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Puts the process-wide state of the assembly back as a new process finds it, so that the
    /// code of one test leaves nothing that the next test run in the same process could see.
    /// The test entries' own state goes by one rule: a class whose state starts other than empty
    /// says how in a static <c>Reset()</c>; otherwise its static collections are emptied and its
    /// other static fields take their default values. The model's state goes in <c>ResetModel</c>.
    /// </summary>
    public static partial class TestState
    {
        private static readonly MethodInfo[] Resets;
        private static readonly FieldInfo[] Fields;

        static TestState()
        {
            var resets = new System.Collections.Generic.List<MethodInfo>();
            var fields = new System.Collections.Generic.List<FieldInfo>();
            foreach (var type in typeof(TestState).Assembly.GetTypes())
            {
                if (type.Namespace != typeof(TestState).Namespace || type == typeof(TestState)
                    || type.IsDefined(typeof(CompilerGeneratedAttribute), false) || type.ContainsGenericParameters)
                    continue;
                var reset = type.GetMethod("Reset", BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static,
                                           null, Type.EmptyTypes, null);
                if (reset != null)
                {
                    resets.Add(reset);
                    continue;
                }
                foreach (var field in type.GetFields(BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static))
                {
                    if (field.IsLiteral || field.IsDefined(typeof(CompilerGeneratedAttribute), false)) continue;
                    if (field.IsInitOnly && !typeof(IList).IsAssignableFrom(field.FieldType)
                        && !typeof(IDictionary).IsAssignableFrom(field.FieldType))
                        continue;
                    fields.Add(field);
                }
            }
            Resets = resets.ToArray();
            Fields = fields.ToArray();
        }

        public static void Reset()
        {
            try
            {
                EntryHooks.Called = null;
                foreach (var field in Fields)
                {
                    object value = field.GetValue(null);
                    if (field.IsInitOnly)
                    {
                        if (value is IList list) list.Clear();
                        else if (value is IDictionary map) map.Clear();
                    }
                    else
                    {
                        field.SetValue(null, field.FieldType.IsValueType ? Activator.CreateInstance(field.FieldType) : null);
                    }
                }
                foreach (var reset in Resets) reset.Invoke(null, null);
                ResetModel();
            }
            catch (Exception e) { Failure.Report(e is TargetInvocationException { InnerException: { } inner } ? inner : e); }
        }

        static partial void ResetModel();
    }
}
